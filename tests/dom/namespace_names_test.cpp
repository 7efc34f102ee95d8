// Namespace names of nodes, computed from the declarations in scope where a
// node stands now, on trees read without TXMLParser::Namespaces.
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ParseText.h"

using namespace XMLParser;
using XMLParserTest::ParseOwned;

namespace {

// The index counts from 1 and leaves attributes out. The cast is unchecked, so the node passed in
// must be an element.
TXMLElement* Child(TXMLNode* element, int index) {
  return static_cast<TXMLElement*>(element)->getChild(index);
}

// Gives "{namespace}local", for example "{urn:a}x". Empty braces mean that the node is in no
// namespace.
std::string Expanded(const TXMLNode* node) { return "{" + node->namespaceURI() + "}" + node->localName(); }

// The root declares a default namespace and the prefix a. Below a:x, y switches the default off
// and a:w binds a to another name, while the prefix q is never declared.
const char* const Scopes =
    "<r xmlns='urn:d' xmlns:a='urn:a' a:at='1' plain='2'>"
    "<a:x><y xmlns='' a:z='3'/><a:w xmlns:a='urn:b'/></a:x>"
    "<q:u/></r>";

}  // namespace

TEST(NamespaceNames, ElementsTakeTheirPrefixOrTheDefaultNamespaceInScope) {
  auto document = ParseOwned(Scopes);
  TXMLElement* root = document->getDocumentElement();
  TXMLElement* x = Child(root, 1);
  struct Case {
    const TXMLNode* Node;
    const char* Expanded;
    const char* Prefix;
  };
  // For a:w the search starts at the element itself, so its own xmlns:a gives urn:b before the
  // root's urn:a is reached. The node a:x has no declaration and takes the root's. The pointers
  // stay valid only while document lives.
  const std::vector<Case> cases = {
      {root, "{urn:d}r", ""},         {x, "{urn:a}x", "a"},
      {Child(x, 1), "{}y", ""},        // xmlns="" undeclares the default
      {Child(x, 2), "{urn:b}w", "a"},  // the nearer declaration holds
      {Child(root, 2), "{}u", "q"},    // an undeclared prefix has none
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expanded(c.Node), c.Expanded) << c.Node->Name;
    EXPECT_EQ(c.Node->prefix(), c.Prefix) << c.Node->Name;
  }
}

TEST(NamespaceNames, AttributesTakeOnlyTheirPrefix) {
  auto document = ParseOwned(Scopes);
  TXMLElement* root = document->getDocumentElement();
  EXPECT_EQ(Expanded(root->getAttributeNode("a:at")), "{urn:a}at");
  EXPECT_EQ(Expanded(root->getAttributeNode("plain")), "{}plain");  // no default namespace
  // A declaration is itself an attribute in the reserved xmlns namespace. With a prefix its local
  // name is the prefix it declares; the bare xmlns is in the same namespace.
  EXPECT_EQ(Expanded(root->getAttributeNode("xmlns:a")), "{http://www.w3.org/2000/xmlns/}a");
  EXPECT_EQ(root->getAttributeNode("xmlns")->namespaceURI(), "http://www.w3.org/2000/xmlns/");
  // y declares nothing for a, so the search climbs through a:x to the root. Its xmlns='' switches
  // off only the default and leaves prefixes alone.
  EXPECT_EQ(Expanded(Child(Child(root, 1), 1)->getAttributeNode("a:z")), "{urn:a}z");
}

TEST(NamespaceNames, OtherNodesHaveNoNames) {
  auto document = ParseOwned("<r xmlns='urn:d'><!--c-->t</r>");
  const TXMLNode* comment = document->getDocumentElement()->getFirstComment();
  // A comment has no namespace of its own, yet it can still serve as the starting point of a
  // lookup.
  EXPECT_EQ(comment->namespaceURI(), "");
  EXPECT_EQ(comment->localName(), "");
  EXPECT_EQ(comment->lookupNamespaceURI(""), "urn:d");   // resolved at its element
  EXPECT_EQ(document->lookupNamespaceURI(""), "urn:d");  // at the document element
}

TEST(NamespaceNames, LookupsWalkTheScopes) {
  auto document = ParseOwned(Scopes);
  TXMLElement* root = document->getDocumentElement();
  TXMLElement* w = Child(Child(root, 1), 2);
  EXPECT_EQ(w->lookupNamespaceURI("a"), "urn:b");
  EXPECT_EQ(root->lookupNamespaceURI("a"), "urn:a");
  // An undeclared prefix gives an empty string and no exception. The prefixes xml and xmlns below
  // are bound without any declaration.
  EXPECT_EQ(root->lookupNamespaceURI("q"), "");
  EXPECT_EQ(root->lookupNamespaceURI("xml"), "http://www.w3.org/XML/1998/namespace");
  EXPECT_EQ(root->lookupNamespaceURI("xmlns"), "http://www.w3.org/2000/xmlns/");
  EXPECT_EQ(root->lookupPrefix("urn:a"), "a");
  // A prefix is returned only if it leads back to the same namespace from this element. The root's
  // a is hidden here by w's own declaration, so using it would name urn:b.
  EXPECT_EQ(w->lookupPrefix("urn:a"), "");  // "a" is rebound there
  EXPECT_EQ(w->lookupPrefix("urn:b"), "a");
  EXPECT_EQ(root->lookupPrefix("urn:d"), "");  // the default namespace has no prefix
  EXPECT_EQ(root->lookupPrefix("http://www.w3.org/XML/1998/namespace"), "xml");
}

TEST(NamespaceNames, InScopeNamespacesListEachPrefixOnce) {
  auto document = ParseOwned(Scopes);
  TXMLElement* y = Child(Child(document->getDocumentElement(), 1), 1);
  std::vector<std::string> seen;
  for (const TNamespaceBinding& binding : y->inScopeNamespaces())
    seen.push_back(binding.Prefix + "=" + binding.URI);
  // The default namespace is missing because y undeclares it, and a is inherited from the root.
  // The built-in xml is listed although nothing declares it.
  EXPECT_EQ(seen, (std::vector<std::string>{"a=urn:a", "xml=http://www.w3.org/XML/1998/namespace"}));
}

TEST(NamespaceNames, DTDDefaultsDeclare) {
  // The declarations come from attribute defaults in the DTD, not from the tags. The root
  // therefore gets both a default namespace and the prefix f, which f:c inherits.
  auto document = ParseOwned(
      "<!DOCTYPE r [<!ATTLIST r xmlns:f CDATA #FIXED 'urn:f' xmlns CDATA 'urn:d'>"
      "<!ATTLIST e xmlns:f CDATA #FIXED 'urn:g'>]>"
      "<r><f:c/><e xmlns:f='urn:own'/></r>");
  TXMLElement* root = document->getDocumentElement();
  EXPECT_EQ(Expanded(root), "{urn:d}r");
  EXPECT_EQ(Expanded(Child(root, 1)), "{urn:f}c");
  EXPECT_EQ(Child(root, 2)->lookupNamespaceURI("f"), "urn:own");  // specified beats the default
}

TEST(NamespaceNames, RenamesAndMovesAnswerForWhereTheNodeStandsNow) {
  // The prefix a means urn:s inside s and urn:a elsewhere, so the same node changes its namespace
  // by moving.
  auto document = ParseOwned("<r xmlns:a='urn:a'><s xmlns:a='urn:s'><a:m/></s><t/></r>");
  TXMLElement* root = document->getDocumentElement();
  TXMLElement* s = Child(root, 1);
  TXMLElement* m = Child(s, 1);
  EXPECT_EQ(m->namespaceURI(), "urn:s");
  // removeChild unlinks the node and returns it without destroying it, and appendChild gives it to
  // its new parent. In between no tree owns it.
  root->appendChild(s->removeChild(m));
  EXPECT_EQ(m->namespaceURI(), "urn:a");
  m->setName("b:m");
  // Nothing in scope declares b yet, so the renamed element has no namespace, though it keeps its
  // prefix.
  EXPECT_EQ(m->namespaceURI(), "");
  s->setAttribute("xmlns:b", "urn:b");
  // The declaration of b was added to s while m stood outside it. Only this move brings m into its
  // scope, and the name is worked out anew from there.
  s->appendChild(root->removeChild(m));
  EXPECT_EQ(Expanded(m), "{urn:b}m");
  EXPECT_EQ(m->prefix(), "b");
}
