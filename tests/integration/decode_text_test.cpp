// TXMLParser::DecodeText: documents decoded from their declared encoding
// into UTF-8, character references in UTF-8, and the writer encoding the
// tree back into the declared encoding.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "integration/DocumentIO.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// Like ParseText, but with DecodeText on, which must be set before Parse because the decoding
// happens while the document is read.
std::unique_ptr<TXMLDocument> Decoded(const std::string& text) {
  TXMLParser parser(nullptr);
  parser.DecodeText = true;
  TStringStream stream(text);
  TXMLDocument* document = nullptr;
  try {
    parser.Parse(&stream, document);
  } catch (...) {
    delete document;  // emptied by the failed parse, still the caller's
    throw;
  }
  return std::unique_ptr<TXMLDocument>(document);
}

struct EncodingCase {
  const char* Declared;
  const char* Converter;  // iconv's name, which writes the fixture
  // The byte order mark expected at the start of the file, empty where the encoding has none.
  std::string Mark;
  const char* Text;  // UTF-8 text that the encoding holds
};

class DecodeText : public ::testing::TestWithParam<EncodingCase> {};

}  // namespace

TEST_P(DecodeText, ReadsWritesBackInItsOwnEncodingAndReadsAgainToTheSameText) {
  const EncodingCase& c = GetParam();
  // The sample text goes into an entity value, an attribute, the content and a comment, so each of
  // these paths has to decode it and encode it again.
  const std::string utf8 = std::string("<?xml version=\"1.0\" encoding=\"") + c.Declared +
                           "\"?>\n<!DOCTYPE r [<!ENTITY e \"" + c.Text + "\">]>\n<r a=\"" + c.Text + "\">" +
                           c.Text + " &e; &#x10348;<!--" + c.Text + "--></r>";
  // The mark is made of raw bytes of the target encoding, so it is put in front after the
  // conversion and not sent through it.
  const std::string file = c.Mark + Converted(utf8, c.Converter);
  std::unique_ptr<TXMLDocument> document = Decoded(file);
  // TextEncoding tells what the strings in the tree are in, while getEncoding still gives the
  // declared name, which the writer goes by.
  EXPECT_EQ(document->TextEncoding, "UTF-8");
  EXPECT_EQ(document->getEncoding(), c.Declared);
  TXMLElement* root = document->getDocumentElement();
  EXPECT_EQ(root->getAttribute("a"), c.Text);
  EXPECT_EQ(document->getDocumentType()->GetEntityDecl("e")->Value, c.Text);
  const std::string dump = DumpTree(document.get());
  EXPECT_NE(dump.find(std::string(c.Text) + " "), std::string::npos) << dump;
  // U+10348, which no encoding but the Unicode forms holds, is written as
  // a reference where the encoding cannot hold it.
  EXPECT_NE(dump.find("\xF0\x90\x8D\x88"), std::string::npos) << dump;

  const std::string written = WrittenText(*document);
  // For an empty mark both sides are empty and the check holds trivially. For UTF-16 it requires
  // FF FE at the start of the output.
  EXPECT_EQ(written.substr(0, c.Mark.size()), c.Mark);
  EXPECT_NE(written.find(Converted(c.Text, c.Converter)), std::string::npos);
  std::unique_ptr<TXMLDocument> again = Decoded(written);
  // Comparing whole dumps also covers the entity, the comment and U+10348, which may have
  // travelled as a reference in between.
  EXPECT_EQ(DumpTree(again.get()), dump);
}

// The converter names the byte order where the declaration does not: UTF-16LE makes iconv write
// little-endian units without a mark of its own, which matches the FF FE given as Mark.
INSTANTIATE_TEST_SUITE_P(
    Families, DecodeText,
    ::testing::Values(EncodingCase{"ISO-8859-1", "ISO-8859-1", "", "caf\xC3\xA9 \xC3\x9F"},
                      EncodingCase{"windows-1251", "CP1251", "",
                                   "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
                      EncodingCase{"KOI8-R", "KOI8-R", "", "\xD0\x9C\xD0\xB8\xD1\x80"},
                      EncodingCase{"Shift_JIS", "CP932", "", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \\"},
                      EncodingCase{"EUC-JP", "EUC-JP", "", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
                      EncodingCase{"UTF-16", "UTF-16LE", "\xFF\xFE", "\xE6\x97\xA5\xE6\x9C\xAC"},
                      EncodingCase{"UTF-8", "UTF-8", "", "\xE6\x97\xA5\xE6\x9C\xAC"}));

TEST(DecodeTextReferences, ACharacterTheEncodingCannotHoldIsWrittenAsAReferenceInTextAndValues) {
  // U+4E2D lies outside ISO-8859-1 and the byte E9 lies inside it. Side by side they show that the
  // choice between a byte and a reference is made per character, in the attribute, the content and
  // the default value in the DTD.
  std::unique_ptr<TXMLDocument> document = Decoded(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!DOCTYPE r [<!ATTLIST r d CDATA \"&#x4E2D;\">]>"
      "<r a=\"&#x4E2D;\xE9\">&#x4E2D;\xE9</r>");
  // In the tree both characters are UTF-8: E4 B8 AD for the reference and C3 A9 for the single
  // byte E9.
  EXPECT_EQ(document->getDocumentElement()->getAttribute("a"), "\xE4\xB8\xAD\xC3\xA9");
  const std::string written = WrittenText(*document);
  EXPECT_NE(written.find("a = \"&#x4E2D;\xE9\""), std::string::npos) << written;
  EXPECT_NE(written.find(">&#x4E2D;\xE9<"), std::string::npos) << written;
  EXPECT_NE(written.find("\"&#x4E2D;\">"), std::string::npos) << written;
}

TEST(DecodeTextReferences, ACharacterTheEncodingCannotHoldRaisesInNamesCommentsAndInstructions) {
  // XML reads no character references in names, comments or instructions, so the writer has
  // nothing to fall back on there.
  const std::string cases[] = {"<\xE4\xB8\xAD/>", "<!--\xE4\xB8\xAD-->", "<?pi \xE4\xB8\xAD?>"};
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    std::unique_ptr<TXMLDocument> document = Decoded("<r>" + content + "</r>");
    // The source has no declaration and is read as UTF-8. Changing the encoding afterwards is what
    // makes the character unwritable.
    document->setEncoding("ISO-8859-1");
    try {
      WrittenText(*document);
      FAIL() << "no exception";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, "Character \"\xE4\xB8\xAD\" cannot be written in the encoding \"ISO-8859-1\".");
    }
  }
}

TEST(DecodeTextErrors, AnUnknownEncodingAndInvalidBytesRaise) {
  struct {
    std::string Text;
    const char* Message;
    int Line;
  } const cases[] = {
      {"<?xml version=\"1.0\" encoding=\"x-no-such\"?><r/>", "Encoding \"x-no-such\" is not supported.", 1},
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r>\n\x82</r>",
       "Invalid byte sequence for the encoding \"Shift_JIS\".", 3},
      {"<r>\n\xC3\x28</r>", "Invalid byte sequence for the encoding \"UTF-8\".", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      Decoded(c.Text);
      FAIL() << "no exception";
    } catch (const EXMLParserError& e) {
      EXPECT_EQ(e.Message, c.Message);
      EXPECT_EQ(e.LineNumber, c.Line);
    }
  }
}

TEST(DecodeTextOff, KeepsTheBytesOfTheDocument) {
  // ParseText leaves DecodeText at its default, so E9 stays one byte in the tree and in the
  // output, and TextEncoding stays empty.
  std::unique_ptr<TXMLDocument> document =
      ParseText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>");
  EXPECT_EQ(document->getDocumentElement()->getFirstCharData()->Value, "caf\xE9");
  EXPECT_EQ(document->TextEncoding, "");
  EXPECT_EQ(WrittenText(*document).find("caf\xE9") != std::string::npos, true);
}
