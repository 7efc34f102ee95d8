#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ExceptionMessage.h"
#include "writer/WriterTestSupport.h"

using namespace XMLParser;
using XMLParserTest::MessageOf;
using XMLParserTest::Written;

namespace {

// Appends without the normalization that setCharData and attribute
// construction apply, so the writer sees the value exactly as given.
template <typename Node>
Node* Add(TContainer* container, Node* node) {
  container->Nodes->appendChild(node);
  return node;
}

TXMLAttr* AttrWithValue(TXMLDocument& doc, const std::string& name, const std::string& value) {
  auto* attr = new TXMLAttr(name, "", &doc);
  attr->Value = value;
  return attr;
}

}  // namespace

TEST(DocumentWriter, NewDocumentIsTheXMLDeclarationAlone) {
  TXMLDocument doc;
  EXPECT_EQ(Written(doc), "<?xml version = \"1.0\"?>\r\n");
}

TEST(DocumentWriter, WritesOneNodePerLineIndentedByDepth) {
  TXMLDocument doc;
  TXMLElement* a = doc.createElement("a");
  doc.setDocumentElement(a);
  a->setAttribute("x", "1");
  TXMLElement* b = doc.createElement("b");
  a->appendChild(b);
  Add(b, doc.createTextNode("hi"));
  a->setComment(doc.createComment("c"));
  EXPECT_EQ(Written(doc),
            "<?xml version = \"1.0\"?>\r\n"
            "<a x = \"1\">\r\n"
            " <b>hi</b>\r\n"
            " <!--c-->\r\n"
            "</a>\r\n");
}

TEST(DocumentWriter, DeclarationCarriesTheAttributesInTheirOrder) {
  TXMLDocument doc;
  doc.setEncoding("ISO-8859-1");
  doc.setStandalone(true);
  doc.setComment(doc.createComment("prolog"));
  EXPECT_EQ(Written(doc),
            "<?xml version = \"1.0\" encoding = \"ISO-8859-1\" standalone = \"yes\"?>\r\n"
            "<!--prolog-->\r\n");
}

TEST(ElementWriter, ElementWithoutContentIsWrittenEmptyAfterItsAttributes) {
  TXMLDocument doc;
  TXMLElement* e = doc.createElement("e");
  doc.setDocumentElement(e);
  Add(e, AttrWithValue(doc, "p", "1"));
  Add(e, AttrWithValue(doc, "q", "2"));
  EXPECT_EQ(Written(*e, 2), "  <e p = \"1\" q = \"2\"/>\r\n");
}

TEST(ElementWriter, AttributesAddedAfterContentStillStandInTheStartTag) {
  TXMLDocument doc;
  TXMLElement* e = doc.createElement("e");
  Add(e, doc.createTextNode("t"));
  Add(e, AttrWithValue(doc, "late", "1"));
  EXPECT_EQ(Written(*e), "<e late = \"1\">t</e>\r\n");
  delete e;
}

// A tree built by hand may hold reference nodes; they are text for the
// layout.
TEST(ElementWriter, ReferenceNodesAreWrittenAsReferences) {
  TXMLDocument doc;
  TXMLElement* e = doc.createElement("e");
  Add(e, doc.createEntityReference("r"));
  Add(e, new TCharReference("#x41", &doc));
  EXPECT_EQ(Written(*e, 1), " <e>&r;&#x41;</e>\r\n");
  TGEntityReference* alone = doc.createEntityReference("alone");
  EXPECT_EQ(Written(*alone, 2), "  &alone;\r\n");
  delete alone;
  delete e;
}

TEST(ElementWriter, WritesAllKindsOfContentInListOrder) {
  TXMLDocument doc;
  TXMLElement* e = doc.createElement("e");
  Add(e, doc.createCDATASection("x<y"));
  Add(e, doc.createProcessingInstruction("p", "d"));
  Add(e, doc.createElement("f"));
  Add(e, doc.createTextNode("t"));
  EXPECT_EQ(Written(*e, 1), " <e><![CDATA[x<y]]><?p \"d\"?><f/>t</e>\r\n");
  delete e;
}

enum class Form { Attribute, Text, Comment, CData };

TXMLNode* NodeOfForm(TXMLDocument& doc, Form form, const std::string& value) {
  switch (form) {
    case Form::Attribute:
      return AttrWithValue(doc, "v", value);
    case Form::Text:
      return doc.createTextNode(value);
    case Form::Comment:
      return doc.createComment(value);
    case Form::CData:
      return doc.createCDATASection(value);
  }
  return nullptr;
}

struct FormCase {
  Form form;
  const char* value;
  const char* expected;  // written at level 1
};

class LeafForm : public ::testing::TestWithParam<FormCase> {};

// Values are escaped where markup characters would change their meaning,
// and control characters, which reading would turn into blanks or take for
// the end of the input, become character references; comments and CDATA
// sections stay unescaped, but cannot end early.
TEST_P(LeafForm, KeepsTheValueWellFormed) {
  TXMLDocument doc;
  TXMLNode* node = NodeOfForm(doc, GetParam().form, GetParam().value);
  EXPECT_EQ(Written(*node, 1), GetParam().expected);
  delete node;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeafForm,
    ::testing::Values(FormCase{Form::Attribute, "&<", " v = \"&amp;&lt;\""},
                      FormCase{Form::Attribute, "&amp;", " v = \"&amp;amp;\""},
                      FormCase{Form::Attribute, "a < b;", " v = \"a &lt; b;\""},
                      FormCase{Form::Attribute, "a \"b\";", " v = \"a &quot;b&quot;;\""},
                      FormCase{Form::Attribute, "Tom & Jerry;", " v = \"Tom &amp; Jerry;\""},
                      FormCase{Form::Attribute, "&e; &#9; &#xA0;", " v = \"&amp;e; &amp;#9; &amp;#xA0;\""},
                      FormCase{Form::Attribute, "it's > 0", " v = \"it's > 0\""},
                      FormCase{Form::Attribute, "a\tb\n", " v = \"a&#9;b&#10;\""},
                      FormCase{Form::Text, "a\tb\r\nc", " a&#9;b&#13;&#10;c\r\n"},
                      FormCase{Form::Text, "a < b;", " a &lt; b;\r\n"},
                      FormCase{Form::Text, "AT&T", " AT&amp;T\r\n"},
                      FormCase{Form::Text, "x &unexpanded; y", " x &amp;unexpanded; y\r\n"},
                      FormCase{Form::Text, "a]]>b ]> ]]]>", " a]]&gt;b ]> ]]]&gt;\r\n"},
                      FormCase{Form::Text, "\"quoted\" 'x' >", " \"quoted\" 'x' >\r\n"},
                      FormCase{Form::Text, "", " \r\n"}, FormCase{Form::Comment, "a<&b", " <!--a<&b-->\r\n"},
                      FormCase{Form::Comment, "a--b", " <!--a- -b-->\r\n"},
                      FormCase{Form::Comment, "---", " <!--- - - -->\r\n"},
                      FormCase{Form::CData, "a<&b--", " <![CDATA[a<&b--]]>\r\n"},
                      FormCase{Form::CData, "x]]>y]]>",
                               " <![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>]]>\r\n"}));

// A reference to a name no entity declares is well-formed only where its
// declaration may stand in what was not read: then it is written as it
// stands, as the reader kept it; elsewhere its ampersand is escaped.
TEST(LeafWriter, AnUndeclaredReferenceStaysOnlyWhereItMayBeDeclaredUnread) {
  TXMLDocument doc;
  auto* type = new TDocumentType("a", &doc);
  doc.setDocumentType(type);
  std::unique_ptr<TXMLNode> text(doc.createTextNode("x &unexpanded; y"));
  EXPECT_EQ(Written(*text, 0), "x &amp;unexpanded; y\r\n");
  type->SystemLiteral = "a.dtd";
  EXPECT_EQ(Written(*text, 0), "x &unexpanded; y\r\n");
  doc.setStandalone(true);
  EXPECT_EQ(Written(*text, 0), "x &amp;unexpanded; y\r\n");
}

// Data that begins with white space is written quoted, as reading drops
// that white space otherwise; with both quotation marks in it, no form
// reads back.
TEST(LeafWriter, PIDataThatNoQuotingReadsBackIsRefused) {
  TXMLDocument doc;
  std::unique_ptr<TXMLNode> quoted(doc.createProcessingInstruction("p", " say 'hi'"));
  EXPECT_EQ(Written(*quoted, 0), "<?p \" say 'hi'\"?>\r\n");
  std::unique_ptr<TXMLNode> both(doc.createProcessingInstruction("p", "\tsay \"hi\" 'x'"));
  EXPECT_EQ(
      MessageOf<EConvertError>([&] { Written(*both, 0); }),
      "Processing-instruction data that begins with white space and holds both quotation marks cannot be "
      "written in an XML document.");
}

// A control character other than tab, LF and CR is no XML character, as
// itself or as a reference: no reader would take the output back, so the
// write raises, in every form a value takes, at any place of a long value.
TEST(LeafWriter, ACharacterXMLCannotHoldIsRefused) {
  TXMLDocument doc;
  for (const char code : {'\0', '\x03', '\x0B', '\x1F'}) {
    for (const std::size_t at : {0, 5, 39}) {
      std::string value(40, 'x');
      value[at] = code;
      for (const Form form : {Form::Attribute, Form::Text, Form::Comment, Form::CData}) {
        std::unique_ptr<TXMLNode> node(NodeOfForm(doc, form, value));
        try {
          Written(*node, 1);
          ADD_FAILURE() << "written: code " << int(code) << " at " << at;
        } catch (const EConvertError& e) {
          EXPECT_EQ(e.Message,
                    "Character code " + std::to_string(int(code)) + " cannot be written in an XML document.");
        }
      }
      std::unique_ptr<TXMLPI> pi(doc.createProcessingInstruction("p", value));
      EXPECT_THROW(Written(*pi, 1), EConvertError);
    }
  }
}

// Long values are searched for the characters to escape many bytes at a
// time: one such character at any place of a long value, and bytes above
// 127 beside it, come out as in a short one.
TEST(TextWriter, EscapesAtEveryPlaceOfALongValue) {
  TXMLDocument doc;
  const struct {
    char special;
    const char* escaped;
  } kCases[] = {{'<', "&lt;"}, {'\t', "&#9;"}, {'\r', "&#13;"}, {'&', "&amp;"}};
  for (const auto& c : kCases) {
    for (std::size_t at = 0; at < 40; ++at) {
      std::string value = std::string(40, 'x') + "\xe9\x80\xff";
      value[at] = c.special;
      std::string expected = value;
      expected.replace(at, 1, c.escaped);
      TXMLNode* text = doc.createTextNode(value);
      EXPECT_EQ(Written(*text, 0), expected + "\r\n") << "at " << at;
      delete text;
    }
  }
}

TEST(ProcessingInstructionWriter, DataIsAlwaysQuoted) {
  TXMLDocument doc;
  TXMLPI* pi = doc.createProcessingInstruction("p", "d");
  EXPECT_EQ(Written(*pi, 1), " <?p \"d\"?>\r\n");
  pi->Value = "";
  EXPECT_EQ(Written(*pi), "<?p \"\"?>\r\n");
  delete pi;
}

// Data holding a quote is written as it stands, so that it reads back the
// same: quoting it would make the quotes part of the data.
TEST(ProcessingInstructionWriter, DataWithQuotesReadsBackTheSame) {
  struct Case {
    const char* Data;
    const char* Written;
  };
  const Case cases[] = {
      {"href=\"s.css\" type='text/css'", "<?p href=\"s.css\" type='text/css'?>\r\n"},
      {"say \"a?>b\" & <", "<?p say \"a? >b\" & <?>\r\n"},
      {"both \" and '", "<?p both \" and '?>\r\n"},
      // One quoted literal: reading would take its text, so it goes between
      // the other quote.
      {"\"quoted\"", "<?p '\"quoted\"'?>\r\n"},
      {"'it' ", "<?p \"'it' \"?>\r\n"},
      // Reading drops the white space after the target.
      {" lead \"x\"", "<?p ' lead \"x\"'?>\r\n"},
  };
  TXMLDocument doc;
  for (const Case& c : cases) {
    TXMLPI pi("p", c.Data, &doc);
    EXPECT_EQ(Written(pi), c.Written) << c.Data;
  }
}

TEST(NodeWriter, NodeWithoutFormOfItsOwnWritesNameBlankValue) {
  TXMLDocument doc;
  TXMLNode node("n", 7, &doc);
  node.Value = "<v>";
  EXPECT_EQ(Written(node, 4), "n <v>");
}

// A text node of a class that writes itself otherwise.
class TShoutingText : public TXMLText {
 public:
  using TXMLText::TXMLText;
  void Write(TStream* stream, int) override { stream->WriteString("LOUD\r\n"); }
};

TEST(ElementWriter, NodesOfDerivedClassesWriteThemselves) {
  TXMLDocument doc;
  TXMLElement* e = doc.createElement("e");
  Add(e, new TShoutingText("quiet", &doc));
  EXPECT_EQ(Written(*e), "<e>LOUD\r\n</e>\r\n");
  delete e;
}

TEST(NodeWriter, AnElementWrittenIntoAnotherStreamWritesEverythingAtOnce) {
  // Each write leaves the stream complete, so writes of several nodes into
  // one stream follow each other in order.
  TXMLDocument doc;
  TXMLElement* e = doc.createElement("e");
  TXMLComment* c = doc.createComment("c");
  TStringStream stream("x");
  stream.Seek(0, soFromEnd);
  e->Write(&stream, 0);
  c->Write(&stream, 0);
  EXPECT_EQ(stream.DataString(), "x<e/>\r\n<!--c-->\r\n");
  delete e;
  delete c;
}

TEST(ElementWriter, WritesTreesDeeperThanTheCallStackCouldRecurse) {
  constexpr int kDepth = 100000;
  TXMLDocument doc;
  TXMLElement* root = doc.createElement("d");
  doc.setDocumentElement(root);
  TXMLElement* parent = root;
  for (int i = 1; i < kDepth; ++i) {
    TXMLElement* child = doc.createElement("d");
    parent->appendChild(child);
    parent = child;
  }
  Add(parent, doc.createTextNode("x"));
  // Written from level -kDepth, the levels stay below 1 and the output
  // carries no indentation (which would grow with the square of the depth).
  const std::string written = Written(*root, -kDepth);
  EXPECT_EQ(written.size(), static_cast<std::size_t>(kDepth) * (5 + 6) - 1);
  EXPECT_EQ(written.substr(0, 10), "<d>\r\n<d>\r\n");
  EXPECT_EQ(written.substr(5 * (kDepth - 1), 10), "<d>x</d>\r\n");
  EXPECT_EQ(written.substr(written.size() - 12), "</d>\r\n</d>\r\n");
}
