// Writing a tree and reading the output back gives the same tree: same
// shape, names and values. Texts are compared trimmed (TreeShape.h): the
// writer's layout puts each on a line of its own, and what the parser reads
// back carries the line end and the next line's indentation as blanks.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "integration/DocumentIO.h"
#include "integration/TreeShape.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

struct ParsedCase {
  const char* Xml;
  const char* Line;  // a line the dump of the parsed tree holds
};

class ParsedRoundTrip : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(ParsedRoundTrip, ReadingTheWrittenTreeGivesItBack) {
  std::unique_ptr<TXMLDocument> original = ParseText(GetParam().Xml);
  const std::string written = WrittenText(*original);
  std::unique_ptr<TXMLDocument> reread = ParseText(written);
  const std::string shape = TrimmedShape(*original);
  EXPECT_NE(shape.find(GetParam().Line), std::string::npos) << shape;
  EXPECT_EQ(TrimmedShape(*reread), shape) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ParsedRoundTrip,
    ::testing::Values(
        ParsedCase{
            "<a q='say \"hi\"' amp=\"Tom &amp; Jerry\" lt=\"a &lt; b;\" all=\"&quot;'&lt;&gt;&amp;\"/>",
            "ATTRIBUTE_NODE \"all\" \"\"'<>&\""},
        ParsedCase{"<a q='say \"hi\"; bye'/>", "ATTRIBUTE_NODE \"q\" \"say \"hi\"; bye\""},
        ParsedCase{"<a>if a &lt; b; then</a>", "TEXT_NODE \"\" \"if a < b; then\""},
        ParsedCase{"<a>AT&amp;T; R&amp;D</a>", "TEXT_NODE \"\" \"AT&T; R&D\""},
        // A reference that normalization leaves in the text is written as it is.
        ParsedCase{"<a>x &unknown; y</a>", "TEXT_NODE \"\" \"x &unknown; y\""},
        ParsedCase{"<a v=\"&#65;&#x42;\">&#67;&#x44; &#233;</a>", "TEXT_NODE \"\" \"CD \xC3\xA9\""},
        // Each ampersand is judged on its own: a bare one stands for itself
        // and leaves the references after it to be read.
        ParsedCase{"<!DOCTYPE a [<!ENTITY e \"E\">]><a>x&y&e;</a>", "TEXT_NODE \"\" \"x&yE\""},
        // Text that only looks like a reference the reader would expand
        // keeps that look.
        ParsedCase{
            "<!DOCTYPE a [<!ENTITY e \"E\">]><a v=\"&#38;lt;\">&#38;lt; &amp;#60; &amp;amp; &amp;e;</a>",
            "TEXT_NODE \"\" \"&lt; &#60; &amp; &e;\""},
        ParsedCase{"<?xml version=\"1.0\" version=\"1.0\"?><a/>", "ATTRIBUTE_NODE \"version\" \"1.0\""},
        ParsedCase{"<a>p&#9;q&#13;&#10;r</a>", "TEXT_NODE \"\" \"p\tq\r\nr\""},
        ParsedCase{"<a v='x&#13;&#10;y&#9;z'/>", "ATTRIBUTE_NODE \"v\" \"x\r\ny\tz\""},
        ParsedCase{"<a>x]]&gt;y ]]]&gt;</a>", "TEXT_NODE \"\" \"x]]>y ]]]>\""},
        ParsedCase{"<a><!--one - two--><!-- <b>&amp; --></a>", "COMMENT_NODE \"\" \"<b>&amp; \""},
        // A comment's line ends are dropped; two dashes they kept apart stay apart.
        ParsedCase{"<a><!--x-\r\n-y--></a>", "COMMENT_NODE \"\" \"x-\n-y\""},
        ParsedCase{"<a><![CDATA[<b>&amp;</b>]]><![CDATA[x]]]]><![CDATA[>y]]></a>",
                   "CDATA_SECTION_NODE \"\" \"<b>&amp;</b>\""},
        ParsedCase{"<a><?p \"d\"?><?q 'say \"x\" <&>'?></a>",
                   "PROCESSING_INSTRUCTION_NODE \"q\" \"say \"x\" <&>\""},
        ParsedCase{"<a><b><c>t</c><d/></b><e x=\"1\"/>tail</a>", "ELEMENT_NODE \"d\" \"\""},
        ParsedCase{"<p>one <b>two</b> three<!--c-->four</p>", "TEXT_NODE \"\" \"four\""},
        ParsedCase{"<!--pre--><?pre \"x\"?><a/><!--post--><?post \"y\"?>",
                   "PROCESSING_INSTRUCTION_NODE \"post\" \"y\""},
        ParsedCase{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?><a/>",
                   "ATTRIBUTE_NODE \"standalone\" \"yes\""},
        ParsedCase{"<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?><a/>",
                   "PROCESSING_INSTRUCTION_NODE \"xml-stylesheet\" \"type=\"text/xsl\" href=\"s.xsl\"\""},
        ParsedCase{"<a><?php echo \"1\"; ?><?q '\"quoted\"'?><?r \"it's\" ?></a>",
                   "PROCESSING_INSTRUCTION_NODE \"q\" \"\"quoted\"\""},
        ParsedCase{"<caf\xC3\xA9 \xE4\xB8\xAD=\"v\"><n\xC3\xBC/></caf\xC3\xA9>",
                   "ATTRIBUTE_NODE \"\xE4\xB8\xAD\" \"v\""}));

// A processing instruction whose data holds quotes comes back as it was.
TEST(ProcessingInstructionRoundTrip, IsWrittenBackByteForByte) {
  const std::string pi = "<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?>";
  std::unique_ptr<TXMLDocument> document = ParseText("<?xml version=\"1.0\"?>\n" + pi + "\n<a/>");
  EXPECT_NE(WrittenText(*document).find("\r\n" + pi + "\r\n"), std::string::npos) << WrittenText(*document);
}

enum class Kind { Attribute, Text, Comment, CData, PI };

struct BuiltCase {
  Kind NodeKind;
  const char* Value;
  const char* Reread;  // the dump of the element's nodes read back
};

TXMLNode* NodeOf(TXMLDocument& document, Kind kind, const std::string& value) {
  switch (kind) {
    case Kind::Attribute: {
      auto* attribute = document.createAttribute("v", "");
      attribute->Value = value;  // as given, not normalized
      return attribute;
    }
    case Kind::Text:
      return document.createTextNode(value);
    case Kind::Comment:
      return document.createComment(value);
    case Kind::CData:
      return document.createCDATASection(value);
    case Kind::PI:
      return document.createProcessingInstruction("p", value);
  }
  return nullptr;
}

class BuiltRoundTrip : public ::testing::TestWithParam<BuiltCase> {};

// Values a parser never produces but a tree built by hand may hold. Where
// XML has no way to carry a value as it is, the writer changes it as
// little as it can: a blank between hyphens of a comment, a CDATA section
// split at "]]>", a blank between "?" and ">" of instruction data.
TEST_P(BuiltRoundTrip, ValuesComeBackOrChangeOnlyWhereXMLCannotCarryThem) {
  TXMLDocument document;
  TXMLElement* a = document.createElement("a");
  document.setDocumentElement(a);
  a->Nodes->appendChild(NodeOf(document, GetParam().NodeKind, GetParam().Value));
  const std::string written = WrittenText(document);
  std::unique_ptr<TXMLDocument> reread = ParseText(written);
  const std::string shape = TrimmedShape(*reread->getDocumentElement());
  EXPECT_EQ(shape, std::string("ELEMENT_NODE \"a\" \"\"\n") + GetParam().Reread) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Values, BuiltRoundTrip,
    ::testing::Values(
        BuiltCase{Kind::Attribute, "\"'<&>;", "  ATTRIBUTE_NODE \"v\" \"\"'<&>;\"\n"},
        BuiltCase{Kind::Text, "a < b; c & d ]]> e", "  TEXT_NODE \"\" \"a < b; c & d ]]> e\"\n"},
        BuiltCase{Kind::Text, "line\r\nbreak\ttab", "  TEXT_NODE \"\" \"line\r\nbreak\ttab\"\n"},
        // A reference the reader keeps unexpanded is written as it stands
        // (an undeclared one); a predefined entity or character reference
        // would be expanded, so its ampersand is escaped.
        BuiltCase{Kind::Text, "&amp; &#65; &undeclared;", "  TEXT_NODE \"\" \"&amp; &#65; &undeclared;\"\n"},
        BuiltCase{Kind::Comment, "a--b", "  COMMENT_NODE \"\" \"a- -b\"\n"},
        BuiltCase{Kind::Comment, "end-", "  COMMENT_NODE \"\" \"end- \"\n"},
        BuiltCase{Kind::CData, "x]]>y",
                  "  CDATA_SECTION_NODE \"\" \"x]]\"\n  CDATA_SECTION_NODE \"\" \">y\"\n"},
        BuiltCase{Kind::PI, "a?>b 'q'", "  PROCESSING_INSTRUCTION_NODE \"p\" \"a? >b 'q'\"\n"}));

// Reference nodes (which only a tree built by hand holds) are written as
// references, and reading the output expands them.
TEST(BuiltReferences, AreWrittenAsReferencesAndExpandedWhenRead) {
  std::unique_ptr<TXMLDocument> document = ParseText("<!DOCTYPE a [<!ENTITY e \"value\">]><a/>");
  TXMLElement* a = document->getDocumentElement();
  a->Nodes->appendChild(document->createEntityReference("e"));
  a->Nodes->appendChild(new TCharReference("#x41", document.get()));
  const std::string written = WrittenText(*document);
  std::unique_ptr<TXMLDocument> reread = ParseText(written);
  EXPECT_EQ(TrimmedShape(*reread->getDocumentElement()),
            "ELEMENT_NODE \"a\" \"\"\n  TEXT_NODE \"\" \"valueA\"\n")
      << written;
}

}  // namespace

// The lenient parser accepts raw control characters; as no reader accepts
// them in any form, writing such a tree raises instead of writing a
// reference like "&#0;" that does not read back.
TEST(LenientRoundTrip, ACharacterXMLCannotHoldRaisesAtTheWrite) {
  const std::string documents[] = {std::string("<a v='x\0y'/>", 12), "<a>x\x01y</a>", "<a><!--\x02--></a>",
                                   "<a><![CDATA[\x1f]]></a>"};
  for (const std::string& text : documents) {
    std::unique_ptr<TXMLDocument> document = ParseText(text);
    try {
      WrittenText(*document);
      ADD_FAILURE() << "written: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message.rfind("Character code ", 0), 0u) << e.Message;
      EXPECT_NE(e.Message.find(" cannot be written in an XML document."), std::string::npos) << e.Message;
    }
  }
}
