// Documents, DTD files and entity files in UTF-16 and UTF-32 are decoded
// into UTF-8 as they are read, and a document declared UTF-16 is written
// back in UTF-16.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "integration/DocumentIO.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

struct FormCase {
  const char* Encoding;  // what iconv writes, without a byte order mark
  // A std::string, since the UTF-32 marks contain zero bytes, at which a C string would end.
  std::string Mark;      // the byte order mark written before it
  const char* Source;    // SourceEncoding after reading
};

class UnicodeForms : public ::testing::TestWithParam<FormCase> {
 protected:
  // The mark is already in the bytes of the target form, so it goes before the converted text and
  // is not converted with it.
  std::string InForm(const std::string& text) const {
    return GetParam().Mark + Converted(text, GetParam().Encoding);
  }
};

// é, a character beyond the BMP (a surrogate pair in UTF-16), and a
// character reference, which becomes UTF-8 too.
const std::string kDocument =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE r SYSTEM \"r.dtd\">\n"
    "<r>caf\xC3\xA9 \xF0\x9F\x98\x80 &#xE9; &e;</r>\n";
// The f is written \x66 because a hex escape takes in every hex digit that follows: \xA9f would be
// read as one number.
const std::string kDtd = "<!ENTITY d \"d\xC3\xA9\x66\"><!ENTITY e SYSTEM \"e.ent\">";
// Without a byte order mark, only its first '<' shows the form.
const std::string kEntity = "<b>\xE2\x82\xAC</b>";

}  // namespace

TEST_P(UnicodeForms, AreDecodedInDocumentsDTDsAndEntityFiles) {
  // All three files take the same form, and each leads to the next: the document names r.dtd,
  // which declares e with the file e.ent.
  WriteFile(TestDir() + "/r.xml", InForm(kDocument));
  WriteFile(TestDir() + "/r.dtd", InForm(kDtd));
  WriteFile(TestDir() + "/e.ent", InForm(kEntity));
  std::unique_ptr<TXMLDocument> document = ParseFile(TestDir() + "/r.xml");
  // The character reference joins the text around it in one node, while the markup from e.ent
  // becomes an element beside it.
  EXPECT_EQ(DumpTree(document->getDocumentElement()),
            "ELEMENT_NODE \"r\" \"\"\n"
            "  TEXT_NODE \"\" \"caf\xC3\xA9 \xF0\x9F\x98\x80 \xC3\xA9 \"\n"
            "  ELEMENT_NODE \"b\" \"\"\n"
            "    TEXT_NODE \"\" \"\xE2\x82\xAC\"\n");
  EXPECT_EQ(document->getDocumentType()->GetEntityDecl("d")->Value, "d\xC3\xA9\x66");
  // Three separate things: the encoding of the strings in the tree, the form the file was read in,
  // and the declared encoding, which stays empty because the declaration names none.
  EXPECT_EQ(document->TextEncoding, "UTF-8");
  EXPECT_EQ(document->SourceEncoding, GetParam().Source);
  EXPECT_EQ(document->getEncoding(), "");
}

// The explicit length 4 keeps the zero bytes. The UTF-32LE mark begins with the whole UTF-16LE
// mark, so two bytes are not enough to tell these forms apart.
INSTANTIATE_TEST_SUITE_P(Forms, UnicodeForms,
                         ::testing::Values(FormCase{"UTF-16LE", "\xFF\xFE", "UTF-16LE"},
                                           FormCase{"UTF-16BE", "\xFE\xFF", "UTF-16BE"},
                                           FormCase{"UTF-16LE", "", "UTF-16LE"},
                                           FormCase{"UTF-16BE", "", "UTF-16BE"},
                                           FormCase{"UTF-32LE", std::string("\xFF\xFE\0\0", 4), "UTF-32LE"},
                                           FormCase{"UTF-32BE", std::string("\0\0\xFE\xFF", 4), "UTF-32BE"},
                                           FormCase{"UTF-32LE", "", "UTF-32LE"},
                                           FormCase{"UTF-32BE", "", "UTF-32BE"}));

namespace {

struct BadCase {
  const char* Name;
  std::string Text;
  const char* Message;
  int Line;
};

class InvalidUnicode : public ::testing::TestWithParam<BadCase> {};

const std::string kTwoLines = Converted("<r>\n\n", "UTF-16LE");

}  // namespace

TEST_P(InvalidUnicode, RaisesWithItsLine) {
  const std::string file = TestDir() + "/bad.xml";
  WriteFile(file, GetParam().Text);
  try {
    ParseFile(file);
    FAIL() << "no exception";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, GetParam().Message);
    EXPECT_EQ(e.LineNumber, GetParam().Line);
    EXPECT_EQ(e.FileName, file);
  }
}

// In little-endian order 00 D8 is the high surrogate D800, followed here by x or by nothing, and
// 00 DC is a low one with no high before it. "r" and "ab" are incomplete units. 00 11 00 00 is
// 0x110000, one past the last code point, and FE FF is 0xFFFE, or 65534. In the last case '<' is
// the third byte of four, where UTF-32LE has it first and UTF-32BE last.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidUnicode,
    ::testing::Values(
        BadCase{"LoneHighSurrogate", "\xFF\xFE" + kTwoLines + std::string("\x00\xD8x\0", 4),
                "Invalid UTF-16 text.", 3},
        BadCase{"LoneLowSurrogate", "\xFF\xFE" + kTwoLines + std::string("\x00\xDC", 2),
                "Invalid UTF-16 text.", 3},
        BadCase{"HighSurrogateAtTheEnd", "\xFF\xFE" + kTwoLines + std::string("\x00\xD8", 2),
                "Invalid UTF-16 text.", 3},
        BadCase{"TruncatedUnit", "\xFF\xFE" + kTwoLines + "r", "Invalid UTF-16 text.", 3},
        BadCase{"BeyondUnicode", Converted("<r>\n", "UTF-32BE") + std::string("\0\x11\0\0", 4),
                "Invalid UTF-32 text.", 2},
        BadCase{"TruncatedUTF32", Converted("<r/>", "UTF-32LE") + "ab", "Invalid UTF-32 text.", 1},
        BadCase{"NonCharacter", "\xFF\xFE" + kTwoLines + std::string("\xFE\xFF", 2),
                "Character code 65534 is not allowed in an XML document.", 3},
        BadCase{"DeclaredUtf8", Converted("<?xml version='1.0' encoding='UTF-8'?><r/>", "UTF-16BE"),
                "Encoding declaration: \"UTF-8\" is not the encoding of the text, UTF-16.", 1},
        BadCase{"UnusualByteOrder", std::string("\0\0<\0\0\0r\0", 8), "Invalid UTF-32 text.", 1}));

TEST(UnicodeFormsWritten, ADocumentDeclaredUtf16IsWrittenInUtf16AndReadsBackUnchanged) {
  struct {
    const char* Read;
    // The declaration says only "UTF-16", so the mark alone carries the byte order through reading
    // and writing.
    std::string Mark;
  } const cases[] = {{"UTF-16LE", "\xFF\xFE"}, {"UTF-16BE", "\xFE\xFF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Read);
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"\xC3\xA9\">\xF0\x9F\x98\x80</r>";
    std::unique_ptr<TXMLDocument> document = ParseText(c.Mark + Converted(text, c.Read));
    const std::string written = WrittenText(*document);
    // The writer keeps the byte order the document was read in.
    EXPECT_EQ(written.substr(0, 2), c.Mark);
    std::unique_ptr<TXMLDocument> again = ParseText(written);
    EXPECT_EQ(again->getDocumentElement()->getFirstCharData()->Value, "\xF0\x9F\x98\x80");
    EXPECT_EQ(again->getDocumentElement()->getAttribute("a"), "\xC3\xA9");
    // Compared with the first written text, not with the input, whose layout the writer need not
    // keep.
    EXPECT_EQ(WrittenText(*again), written);
  }
}

TEST(UnicodeFormsWritten, ATreeBuiltByHandAndDeclaredUtf16IsWrittenLittleEndian) {
  TXMLDocument document;
  document.setEncoding("UTF-16");
  document.setDocumentElement(document.createElement("r"));
  const std::string written = WrittenText(document);
  // With no source to take a byte order from, the mark FF FE comes first and '<' follows as 3C 00.
  EXPECT_EQ(written.substr(0, 4), std::string("\xFF\xFE<\0", 4));
  EXPECT_EQ(ParseText(written)->getDocumentElement()->Name, "r");
}

TEST(UnicodeFormsRead, ALongDocumentIsDecodedAcrossEveryBlockBoundary) {
  // An odd-sized prefix puts the pairs at every offset of the reads.
  std::string text = "<r>x";
  // Each turn adds 6 bytes of UTF-16, a surrogate pair and one unit, after 10 bytes of mark and
  // "<r>x". With blocks of 4096 bytes, for example, the pair of turn 2046 starts at 12286 and is
  // split by the boundary at 12288.
  for (int i = 0; i < 100000; ++i) text += "\xF0\x9F\x98\x80\xC3\xA9";
  text += "</r>";
  std::unique_ptr<TXMLDocument> document = ParseText("\xFF\xFE" + Converted(text, "UTF-16LE"));
  // Leaves out the 3 bytes of "<r>" and the 4 of "</r>", 7 in all.
  EXPECT_EQ(document->getDocumentElement()->getFirstCharData()->Value, text.substr(3, text.size() - 7));
}
