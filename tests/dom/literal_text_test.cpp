// Literal text: the characters a program has are stored as the tree holds
// characters, written escaped and read back unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "XMLParser/XMLParser.h"

using namespace XMLParser;

namespace {

// Returns the document as compact XML, so that no layout blanks mix with the text under test. The
// layout stays set on the document afterwards.
std::string Written(TXMLDocument& document) {
  document.WriteLayout = wlCompact;
  TStringStream out;
  document.Write(&out);
  return out.DataString();
}

// Gives each test a document with an empty root r. The root is linked in SetUp, so the document
// owns it and the raw pointer must not be deleted.
class LiteralText : public ::testing::Test {
 protected:
  void SetUp() override {
    root = document.createElement("r");
    document.setDocumentElement(root);
  }
  TXMLDocument document;
  TXMLElement* root = nullptr;
};

TEST_F(LiteralText, TheWriterEscapesWhatTheLiteralSettersStore) {
  root->setText("Tom & Jerry");
  root->setAttributeLiteral("title", "Tom & Jerry");
  EXPECT_EQ(root->text(), "Tom & Jerry");
  EXPECT_EQ(root->attributeValue("title"), "Tom & Jerry");
  // The getters above return plain characters; entities appear only in the written form. The
  // search skips the XML declaration in front of the root.
  const std::string xml = Written(document);
  EXPECT_NE(xml.find("<r title=\"Tom &amp; Jerry\">Tom &amp; Jerry</r>"), std::string::npos) << xml;
}

TEST_F(LiteralText, MarkupCharactersRoundTripThroughWritingAndReading) {
  // Some literals look like markup already. "a&amp;b" has to come back as the same seven
  // characters and not as "a&b", so its ampersand must be escaped again when written.
  for (const std::string literal : {"& < > \" '", "a&amp;b", "&#38;", "]]>", "x < y && y > z", "'\"'"}) {
    root->setText(literal);
    root->setAttributeLiteral("v", literal);
    // The same literal goes in a third way, as a text node made by createTextLiteral, besides the
    // text and the attribute.
    TXMLElement* added = document.createElement("t");
    added->Nodes->appendChild(document.createTextLiteral(literal));
    root->appendChild(added);

    TXMLParser parser;
    const std::unique_ptr<TXMLDocument> reread = parser.LoadString(Written(document));
    // Points into reread, which must stay alive for the checks below.
    const TXMLElement* back = reread->getDocumentElement();
    // The text of the root includes that of its descendants, so the literal appears twice: once
    // from r itself and once from t.
    EXPECT_EQ(back->text(), literal + literal) << literal;
    EXPECT_EQ(back->attributeValue("v"), literal);
    EXPECT_EQ(back->child("t")->text(), literal);
    // Removes the text and the added t together. The attribute v survives and is overwritten in
    // the next round.
    root->setText("");
  }
}

TEST_F(LiteralText, SetTextReplacesTheContentButNotTheAttributes) {
  root->setAttribute("a", "1");
  root->appendChild(document.createElement("child"));
  root->setComment(document.createComment("c"));
  root->setText("new");
  EXPECT_EQ(root->attributeValue("a"), "1");
  EXPECT_FALSE(root->hasChild());
  EXPECT_FALSE(root->hasComment());
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(root->getFirstCharData(), nullptr);
  EXPECT_EQ(root->getFirstCharData()->Value, "new");
  // Empty text leaves no character data node behind, not even an empty one.
  root->setText("");
  EXPECT_FALSE(root->hasCharData());
  EXPECT_EQ(root->attributes().front()->Name.str(), "a");
}

TEST_F(LiteralText, SetAttributeLiteralKeepsTheSpellingOfAnExistingName) {
  root->setAttribute("ID", "1");
  // The lookup ignores case, so "id" finds "ID" and changes only its value. The count of one below
  // shows that no second attribute was added.
  root->setAttributeLiteral("id", "a\tb & c");
  EXPECT_EQ(root->attribute("id")->Name.str(), "ID");
  EXPECT_EQ(root->getAttribute("ID"), "a\tb & c");
  EXPECT_EQ(std::distance(root->attributes().begin(), root->attributes().end()), 1);
}

TEST(Building, AppendElementLinksANewElementAndWriteTakesAStandardStream) {
  TXMLDocument document;
  TXMLElement* root = document.appendElement("r");
  EXPECT_EQ(document.getDocumentElement(), root);
  // A document has one document element, so a second append throws and the first root stays.
  EXPECT_THROW(document.appendElement("second"), EDOMException);
  EXPECT_EQ(document.elements().front(), root);
  TXMLElement* item = root->appendElement("i");
  // getChild counts from 1.
  EXPECT_EQ(root->getChild(1), item);
  EXPECT_EQ(item->getOwnerDocument(), &document);
  EXPECT_THROW(root->appendElement("1x"), EDOMException);
  EXPECT_FALSE(item->hasChild());
  std::ostringstream out;
  document.WriteLayout = wlCompact;
  document.Write(out);
  // Compact layout still ends the declaration and the root with a line break, and an element
  // without content is written in the short form.
  EXPECT_EQ(out.str(), "<?xml version=\"1.0\"?>\n<r><i/></r>\n");
}

TEST(Text, IsTheStringValueWithReferencesExpanded) {
  TXMLParser parser;
  // The entity value is expanded in two steps: reading the declaration turns "&#38;#38;" into
  // "&#38;", and expanding &who; turns that into a plain ampersand. The CDATA section adds its
  // characters as they are, while the comment and the processing instruction add nothing.
  const auto document = parser.LoadString(
      "<!DOCTYPE r [<!ENTITY who 'Tom &#38;#38; Jerry'>]>"
      "<r>A &who; <b>b<![CDATA[<c>]]></b><!--no--><?p no?> &lt;&#x41;</r>");
  EXPECT_EQ(document->getDocumentElement()->text(), "A Tom & Jerry b<c><A");
  EXPECT_EQ(document->text(), "A Tom & Jerry b<c><A");
}

TEST(Text, DeepTreesNeedNoStack) {
  TXMLDocument document;
  TXMLElement* element = document.createElement("e");
  document.setDocumentElement(element);
  // Each element is linked before the next is made, so the document owns the whole chain and also
  // has to release 100000 levels at the end.
  for (int depth = 0; depth < 100000; ++depth) {
    TXMLElement* inner = document.createElement("e");
    element->appendChild(inner);
    element = inner;
  }
  // The only text lies at the very bottom, so text() has to go down through each level to find it.
  element->setText("deep");
  EXPECT_EQ(document.text(), "deep");
}

}  // namespace
