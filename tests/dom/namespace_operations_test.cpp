// The namespace operations of elements and documents: look-ups by
// namespace and local name, and nodes made with a namespace.
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/DOMError.h"
#include "support/ParseText.h"

using namespace XMLParser;
using XMLParserTest::ParseOwned;

namespace {

// Joins each element's qualified name and its n attribute into one label, so that an expected list
// shows which elements were found and in what order. The x:entry with n='2' becomes "x:entry2"; an
// empty result gives an empty vector.
std::vector<std::string> Names(const std::vector<TXMLElement*>& elements) {
  std::vector<std::string> names;
  for (const TXMLElement* element : elements)
    names.push_back(element->Name.str() + element->getAttribute("n"));
  return names;
}

// The n values number the elements in document order. Entries 1 and 5 are both in urn:atom, the
// second through its own xmlns. Entry 4 is in no namespace, because xmlns='' undoes the default
// for it.
const char* const Atom =
    "<feed xmlns='urn:atom' xmlns:x='urn:x' n='0'>"
    "<entry n='1'><x:entry n='2'/><title n='3'/></entry>"
    "<entry xmlns='' n='4'><entry xmlns='urn:atom' n='5'/></entry>"
    "</feed>";

}  // namespace

TEST(NamespaceOperations, GetElementsByTagNameNSFindsTheTreesOwnElementsInDocumentOrder) {
  auto document = ParseOwned(Atom);
  TXMLElement* feed = document->getDocumentElement();
  struct Case {
    const char* URI;
    const char* Local;
    std::vector<std::string> Found;
  };
  // An empty URI asks for elements in no namespace, while "*" matches any namespace or any local
  // name. The prefix plays no part in the match, so "entry" also finds x:entry. The element
  // searched from is itself a candidate, hence feed0 in the "*", "*" case.
  const std::vector<Case> cases = {
      {"urn:atom", "entry", {"entry1", "entry5"}},
      {"", "entry", {"entry4"}},
      {"*", "entry", {"entry1", "x:entry2", "entry4", "entry5"}},
      {"urn:x", "*", {"x:entry2"}},
      {"*", "*", {"feed0", "entry1", "x:entry2", "title3", "entry4", "entry5"}},
      {"urn:none", "entry", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(feed->getElementsByTagNameNS(c.URI, c.Local)), c.Found) << c.URI << " " << c.Local;
  }
  // getChild counts from 1: the first child of feed is entry1, and the second child of that is
  // title3.
  EXPECT_EQ(document->getElementsByTagNameNS("urn:atom", "title").front(), feed->getChild(1)->getChild(2));
  // From an element below, its ancestors' declarations hold.
  EXPECT_EQ(Names(feed->getChild(1)->getElementsByTagNameNS("urn:atom", "*")),
            (std::vector<std::string>{"entry1", "title3"}));
}

TEST(NamespaceOperations, AttributesByNamespaceAndLocalName) {
  // Three attributes share the local name k: one in urn:a, one in no namespace and one in urn:a2.
  // Only the namespace tells them apart.
  auto document = ParseOwned("<r xmlns='urn:d' xmlns:a='urn:a' xmlns:b='urn:a2' a:k='1' k='2' b:k='3'/>");
  TXMLElement* r = document->getDocumentElement();
  EXPECT_EQ(r->getAttributeNS("urn:a", "k"), "1");
  EXPECT_EQ(r->getAttributeNS("", "k"), "2");  // no default namespace for attributes
  EXPECT_EQ(r->getAttributeNS("urn:d", "k"), "");
  EXPECT_FALSE(r->hasAttributeNS("urn:d", "k"));
  EXPECT_TRUE(r->hasAttributeNS("*", "k"));
  EXPECT_EQ(r->getAttributeNS("*", "k"), "1");  // the first of any namespace
  EXPECT_EQ(r->getAttributeNS("urn:a2", "*"), "3");
  // A namespace declaration is an attribute too. Its local name is the prefix it declares, and its
  // value is the URI bound to it.
  EXPECT_EQ(r->getAttributeNodeNS("http://www.w3.org/2000/xmlns/", "a")->Value, "urn:a");

  r->setAttributeNS("urn:a", "c:k", "4");  // the attribute takes the new prefix
  EXPECT_EQ(r->getAttributeNS("urn:a", "k"), "4");
  EXPECT_EQ(r->getAttributeNodeNS("urn:a", "k")->Name, "c:k");
  // The qualified name is taken in another namespace: refused, nothing added.
  EXPECT_EQ(XMLParserTest::DOMErrorOf([&] { r->setAttributeNS("urn:other", "c:k", "x"); }).Code,
            DUPLICATE_ATTRIBUTE_ERR);
  EXPECT_EQ(r->getAttributeNS("urn:other", "k"), "");
  // Neither urn:new nor the prefix n is declared in the parsed text, so both must come from this
  // call: "n:z" splits into prefix n and local name z.
  r->setAttributeNS("urn:new", "n:z", "5");
  EXPECT_EQ(r->getAttributeNS("urn:new", "z"), "5");
  EXPECT_EQ(r->getAttributeNodeNS("urn:new", "z")->prefix(), "n");
}

TEST(NamespaceOperations, NodesMadeWithANamespaceKeepItWhereverTheyStand) {
  TXMLDocument document;
  TXMLElement* root = document.createElementNS("urn:r", "r:root");
  document.setDocumentElement(root);
  TXMLElement* child = document.createElementNS("urn:c", "c");
  root->appendChild(child);
  EXPECT_EQ(root->namespaceURI(), "urn:r");
  EXPECT_EQ(root->localName(), "root");
  EXPECT_EQ(child->namespaceURI(), "urn:c");
  // The child was made without the prefix r, so the look-up has to climb to its parent, which was
  // made as r:root.
  EXPECT_EQ(child->lookupNamespaceURI("r"), "urn:r");  // a made namespace is in scope
  TXMLAttr* attr = document.createAttributeNS("urn:a", "a:x", "v");
  child->setAttributeNode(attr);
  EXPECT_EQ(attr->namespaceURI(), "urn:a");
  EXPECT_EQ(child->getAttributeNS("urn:a", "x"), "v");
  // The copy is never put into the tree, so the test owns it and deletes it. With no parent to
  // ask, it must carry its namespaces itself.
  TXMLElement* copy = child->cloneNode();
  EXPECT_EQ(copy->namespaceURI(), "urn:c");
  EXPECT_EQ(copy->getAttributeNS("urn:a", "x"), "v");
  delete copy;
  TXMLElement* none = document.createElementNS("", "plain");
  child->appendChild(none);
  EXPECT_EQ(none->namespaceURI(), "");  // no namespace, though urn:c is the default around it
}

TEST(NamespaceOperations, MalformedOrMisboundNamesRaiseNamespaceErr) {
  TXMLDocument document;
  // In order: two colons, nothing after the colon, a prefix without a namespace, the xml prefix
  // with a foreign URI, and two element names in the namespace kept for declarations.
  const std::vector<std::pair<const char*, const char*>> elements = {
      {"urn:a", "a:b:c"},
      {"urn:a", "a:"},
      {"", "p:x"},
      {"urn:a", "xml:x"},
      {"http://www.w3.org/2000/xmlns/", "x"},
      {"http://www.w3.org/2000/xmlns/", "xmlns:x"},
  };
  for (const auto& [uri, name] : elements) {
    // C++17 lambdas cannot capture structured bindings directly, so the init-captures make
    // ordinary copies. The delete runs only if the call returns, which keeps a missing refusal
    // from leaking.
    const EDOMException error = XMLParserTest::DOMErrorOf(
        [&, uri = uri, name = name] { delete document.createElementNS(uri, name); });
    EXPECT_EQ(error.Code, NAMESPACE_ERR) << name;
  }
  EXPECT_EQ(XMLParserTest::DOMErrorOf([&] { delete document.createAttributeNS("urn:a", "xmlns:p"); }).Code,
            NAMESPACE_ERR);
  // A name that starts with a digit breaks the character rule, not a namespace rule, and so has
  // its own code.
  EXPECT_EQ(XMLParserTest::DOMErrorOf([&] { delete document.createElementNS("urn:a", "1x"); }).Code,
            INVALID_CHARACTER_ERR);
  // The reserved prefixes are accepted together with their own URIs. Nodes that are never linked
  // stay with the caller, here in a unique_ptr.
  std::unique_ptr<TXMLAttr> declaration(
      document.createAttributeNS("http://www.w3.org/2000/xmlns/", "xmlns:p", "urn:p"));
  EXPECT_EQ(declaration->namespaceURI(), "http://www.w3.org/2000/xmlns/");
  std::unique_ptr<TXMLElement> xml(document.createElementNS("http://www.w3.org/XML/1998/namespace", "xml:e"));
  EXPECT_EQ(xml->namespaceURI(), "http://www.w3.org/XML/1998/namespace");
}
