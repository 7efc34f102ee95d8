// Namespace fix-up on write: a tree made with createElementNS and
// createAttributeNS is written with the declarations its names need, and
// the text reads back, with TXMLParser::Namespaces, to the same names.
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ParseText.h"
#include "writer/WriterTestSupport.h"

using namespace XMLParser;
using XMLParserTest::Written;

namespace {

std::string CompactText(TXMLDocument& document) {
  document.WriteLayout = wlCompact;
  const std::string text = Written(document);
  return text.substr(text.find("?>\n") + 3);
}

// The text read again with the namespace rules, in {uri}local form.
std::string ReadBack(const std::string& text) {
  TXMLParser parser(nullptr);
  parser.Namespaces = true;
  auto document = XMLParserTest::ParseOwned(parser, text);
  std::string names;
  for (TXMLElement* element : document->getElementsByTagNameNS("*", "*")) {
    names += "{" + element->namespaceURI() + "}" + element->localName();
    for (TXMLNode* node = element->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
      std::string_view prefix;
      if (node->NodeType == ATTRIBUTE_NODE && !IsNamespaceDeclaration(node->Name, prefix))
        names += " {" + node->namespaceURI() + "}" + node->localName();
    }
    names += ";";
  }
  return names;
}

}  // namespace

TEST(NamespaceFixUp, MadeNamesGetTheDeclarationsTheyNeed) {
  TXMLDocument document;
  TXMLElement* root = document.createElementNS("urn:svg", "svg");
  document.setDocumentElement(root);
  TXMLElement* link = document.createElementNS("urn:xlink", "l:a");
  root->appendChild(link);
  link->setAttributeNS("urn:xlink", "l:href", "#x");
  link->setAttributeNS("urn:other", "o:k", "1");
  root->appendChild(document.createElementNS("urn:svg", "g"));  // in scope already
  root->appendChild(document.createElementNS("", "plain"));     // undeclares the default
  EXPECT_EQ(
      CompactText(document),
      "<svg xmlns=\"urn:svg\"><l:a l:href=\"#x\" o:k=\"1\" xmlns:l=\"urn:xlink\" xmlns:o=\"urn:other\"/>"
      "<g/><plain xmlns=\"\"/></svg>\n");
  EXPECT_EQ(ReadBack(CompactText(document)),
            "{urn:svg}svg;{urn:xlink}a {urn:xlink}href {urn:other}k;{urn:svg}g;{}plain;");
}

TEST(NamespaceFixUp, ConflictingPrefixesAreResolvedOnWrite) {
  TXMLDocument document;
  TXMLElement* root = document.createElementNS("urn:a", "p:r");
  document.setDocumentElement(root);
  root->setAttribute("xmlns:p", "urn:held");  // the element's own namespace wins
  root->setAttributeNS("urn:b", "p:x", "1");  // p stands for urn:a here: another prefix
  root->setAttributeNS("urn:c", "y", "2");    // a namespace needs a prefix on an attribute
  EXPECT_EQ(CompactText(document),
            "<p:r xmlns:p=\"urn:a\" ns1:x=\"1\" ns2:y=\"2\" xmlns:ns1=\"urn:b\" xmlns:ns2=\"urn:c\"/>\n");
  EXPECT_EQ(ReadBack(CompactText(document)), "{urn:a}r {urn:b}x {urn:c}y;");
}

TEST(NamespaceFixUp, MovedMadeNodesAreDeclaredWhereTheyStandNow) {
  TXMLDocument document;
  TXMLElement* root = document.createElementNS("urn:r", "r");
  document.setDocumentElement(root);
  TXMLElement* inner = document.createElementNS("urn:r", "s");
  TXMLElement* item = document.createElementNS("urn:i", "i:item");
  inner->appendChild(item);
  root->appendChild(inner);
  root->setAttribute("xmlns:i", "urn:i");  // declared above: nothing to add
  EXPECT_EQ(CompactText(document), "<r xmlns:i=\"urn:i\" xmlns=\"urn:r\"><s><i:item/></s></r>\n");
  root->appendChild(inner->removeChild(item));
  inner->setAttribute("xmlns:i", "urn:other");
  inner->appendChild(root->removeChild(item));  // under a rebinding of i
  EXPECT_EQ(
      CompactText(document),
      "<r xmlns:i=\"urn:i\" xmlns=\"urn:r\"><s xmlns:i=\"urn:other\"><i:item xmlns:i=\"urn:i\"/></s></r>\n");
  EXPECT_EQ(ReadBack(CompactText(document)), "{urn:r}r;{urn:r}s;{urn:i}item;");
}

TEST(NamespaceFixUp, ParsedDocumentsAreWrittenAsHeld) {
  TXMLParser parser(nullptr);
  const std::string text = "<r xmlns:a=\"urn:a\" b=\"1\"><a:c xmlns=\"urn:d\"/><u:n/></r>\n";
  auto document = XMLParserTest::ParseOwned(parser, text);
  // A name made elsewhere switches the fix-up on for every write.
  TXMLDocument other;
  delete other.createElementNS("urn:x", "x");
  EXPECT_EQ(CompactText(*document), text);
}
