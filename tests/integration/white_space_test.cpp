// White space in text: what reading keeps in the default mode and with
// PreserveWhiteSpace (or xml:space), the literal text of CDATA sections,
// comments and processing instructions, and a written tree that reads back
// as the same tree and the same bytes in every layout and mode.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "integration/DocumentIO.h"
#include "support/ParseText.h"
#include "support/TestFiles.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

std::unique_ptr<TXMLDocument> Parse(const std::string& text, bool preserve) {
  TXMLParser parser(nullptr);
  parser.PreserveWhiteSpace = preserve;
  return ParseOwned(parser, text);
}

// The dump of the document element's subtree.
std::string Content(const std::string& text, bool preserve) {
  return DumpTree(Parse(text, preserve)->getDocumentElement());
}

struct ReadCase {
  const char* Xml;
  bool Preserve;
  const char* Dump;  // of the document element
};

class WhiteSpaceRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WhiteSpaceRead, KeepsWhatTheModeKeeps) {
  EXPECT_EQ(Content(GetParam().Xml, GetParam().Preserve), GetParam().Dump) << GetParam().Xml;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhiteSpaceRead,
    ::testing::Values(
        // The default mode: white space between tags is no text, a text
        // loses its leading white space, tabs and line ends become blanks.
        ReadCase{"<m>a <b>bold</b> c</m>", false,
                 "ELEMENT_NODE \"m\" \"\"\n  TEXT_NODE \"\" \"a \"\n  ELEMENT_NODE \"b\" \"\"\n"
                 "    TEXT_NODE \"\" \"bold\"\n  TEXT_NODE \"\" \"c\"\n"},
        ReadCase{"<p>line1\r\nline2\tx</p>", false,
                 "ELEMENT_NODE \"p\" \"\"\n  TEXT_NODE \"\" \"line1 line2 x\"\n"},
        // Preserved: every character, line ends as LF, blank texts kept.
        ReadCase{"<m>a <b>bold</b> c</m>", true,
                 "ELEMENT_NODE \"m\" \"\"\n  TEXT_NODE \"\" \"a \"\n  ELEMENT_NODE \"b\" \"\"\n"
                 "    TEXT_NODE \"\" \"bold\"\n  TEXT_NODE \"\" \" c\"\n"},
        ReadCase{"<p>line1\r\nline2\tx\ry</p>", true,
                 "ELEMENT_NODE \"p\" \"\"\n  TEXT_NODE \"\" \"line1\nline2\tx\ny\"\n"},
        ReadCase{"<a>\n <b/>\n</a>", true,
                 "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \"\n \"\n  ELEMENT_NODE \"b\" \"\"\n  TEXT_NODE "
                 "\"\" \"\n\"\n"},
        ReadCase{"<a><!--  two  blanks\r\n--></a>", true,
                 "ELEMENT_NODE \"a\" \"\"\n  COMMENT_NODE \"\" \"  two  blanks\n\"\n"},
        ReadCase{"<a>&#32;x&#9;</a>", true, "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \" x\t\"\n"},
        // A CR that a character reference gives is a character, not a line end.
        ReadCase{"<!DOCTYPE a [<!ENTITY e '&#13;x'>]><a>&e;&#13;</a>", true,
                 "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \"\rx\r\"\n"},
        // xml:space switches for the content of its element, in both modes,
        // and stays an attribute.
        ReadCase{"<a> <b xml:space='preserve'> x <c xml:space='default'> y </c></b> </a>", false,
                 "ELEMENT_NODE \"a\" \"\"\n  ELEMENT_NODE \"b\" \"\"\n    ATTRIBUTE_NODE \"xml:space\" "
                 "\"preserve\"\n"
                 "    TEXT_NODE \"\" \" x \"\n    ELEMENT_NODE \"c\" \"\"\n"
                 "      ATTRIBUTE_NODE \"xml:space\" \"default\"\n      TEXT_NODE \"\" \"y \"\n"},
        ReadCase{"<a> <b xml:space='default'> x </b> </a>", true,
                 "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \" \"\n  ELEMENT_NODE \"b\" \"\"\n"
                 "    ATTRIBUTE_NODE \"xml:space\" \"default\"\n    TEXT_NODE \"\" \"x \"\n  TEXT_NODE \"\" "
                 "\" \"\n"},
        // An empty element switches nothing for what follows it.
        ReadCase{"<a><b xml:space='preserve'/> x</a>", false,
                 "ELEMENT_NODE \"a\" \"\"\n  ELEMENT_NODE \"b\" \"\"\n    ATTRIBUTE_NODE \"xml:space\" "
                 "\"preserve\"\n"
                 "  TEXT_NODE \"\" \"x\"\n"},
        // Attribute values keep their own normalization in either mode.
        ReadCase{"<a v=' x\ty\r\n'/>", true, "ELEMENT_NODE \"a\" \"\"\n  ATTRIBUTE_NODE \"v\" \" x y \"\n"},
        // Literal text in both modes: CDATA keeps every character, and line
        // ends become LF in CDATA, comments and PI data.
        ReadCase{"<a><![CDATA[ \tx\r\ny\rz ]]></a>", false,
                 "ELEMENT_NODE \"a\" \"\"\n  CDATA_SECTION_NODE \"\" \" \tx\ny\nz \"\n"},
        ReadCase{"<a><!--x\r\ny\rz--></a>", false,
                 "ELEMENT_NODE \"a\" \"\"\n  COMMENT_NODE \"\" \"x\ny\nz\"\n"},
        ReadCase{"<a><?p 'q' r\r\ns\rt ?></a>", false,
                 "ELEMENT_NODE \"a\" \"\"\n  PROCESSING_INSTRUCTION_NODE \"p\" \"'q' r\ns\nt \"\n"}));

// An external entity's text keeps its line ends where white space is
// preserved; elsewhere they become blanks, as in the document's own text.
TEST(WhiteSpace, AnExternalEntityKeepsItsLinesWhereWhiteSpaceIsPreserved) {
  WriteFile("lines.ent", "one\r\ntwo\tthree\n");
  const std::string xml = "<!DOCTYPE a [<!ENTITY e SYSTEM 'lines.ent'>]><a>&e;</a>";
  EXPECT_EQ(Content(xml, true), "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \"one\ntwo\tthree\n\"\n");
  EXPECT_EQ(Content(xml, false), "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \"one two three \"\n");
}

TEST(WhiteSpace, TheDocumentRemembersTheMode) {
  EXPECT_FALSE(Parse("<a/>", false)->PreserveWhiteSpace);
  EXPECT_TRUE(Parse("<a/>", true)->PreserveWhiteSpace);
  TXMLDocument built;
  EXPECT_FALSE(built.PreserveWhiteSpace);
}

struct TripCase {
  const char* Xml;
  const char* Indented;  // the first indented write in the default mode; empty: not compared
};

// Read, write, read, write: the same tree, and the same bytes from the first
// write on, in both layouts and both modes.
class StableRoundTrip : public ::testing::TestWithParam<TripCase> {};

TEST_P(StableRoundTrip, GivesTheSameTreeAndBytes) {
  for (const bool preserve : {false, true}) {
    for (const TWriteLayout layout : {wlIndented, wlCompact}) {
      std::unique_ptr<TXMLDocument> first = Parse(GetParam().Xml, preserve);
      first->WriteLayout = layout;
      const std::string written = WrittenText(*first);
      std::unique_ptr<TXMLDocument> second = Parse(written, preserve);
      second->WriteLayout = layout;
      const std::string again = WrittenText(*second);
      EXPECT_EQ(DumpTree(second.get()), DumpTree(first.get())) << written;
      EXPECT_EQ(again, written) << preserve << " " << layout;
      const std::string expected = GetParam().Indented;
      if (!preserve && layout == wlIndented && !expected.empty()) {
        EXPECT_EQ(written, expected);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, StableRoundTrip,
    ::testing::Values(TripCase{"<c><user>admin</user></c>",
                               "<?xml version = \"1.0\"?>\r\n<c>\r\n <user>admin</user>\r\n</c>\r\n"},
                      TripCase{"<p>Hello <b>big</b> <i>world</i></p>",
                               "<?xml version = \"1.0\"?>\r\n<p>Hello <b>big</b><i>world</i></p>\r\n"},
                      TripCase{
                          "<a>\n <b xml:space='preserve'>  x\n\ty </b>\n <c><d/></c>\n</a>",
                          "<?xml version = \"1.0\"?>\r\n<a>\r\n <b xml:space = \"preserve\">  x\n\ty </b>\r\n"
                          " <c>\r\n  <d/>\r\n </c>\r\n</a>\r\n"},
                      TripCase{"<a><![CDATA[ x ]]><b> &#32;y&#9;z</b><!-- c  d\n--><?p  q\n?></a>", ""},
                      TripCase{"<!DOCTYPE a [<!ENTITY e ' v '>]><a>&e;<b>&e;</b> t&#13;</a>", ""}));

}  // namespace
