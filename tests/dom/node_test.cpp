/*
 * Checks nodes one at a time: which names they accept, how they step to siblings and ancestors,
 * what a clone carries, and which child types a parent allows. Elements and attributes test their
 * names, while texts and plain nodes take any. The sibling tests share a fixture with mixed node
 * types in one list, so that steps by type and raw steps give different answers. The last tests
 * cover the exception that reports refusals, with its codes and message forms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "dom/CountedNode.h"
#include "support/DOMError.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// Construction and setName report a bad name with this same text, for elements and attributes
// alike.
std::string createMessage(const std::string& name) {
  return "TXMLDocument.TXMLNode.Create('" + name + "'): invalid character(s) for name";
}

}  // namespace

TEST(NodeConstruction, ElementAndAttributeNamesAreTested) {
  for (const std::string name : {"1abc", "a b", "", " "}) {
    const EDOMException element = DOMErrorOf([&] { TXMLElement built(name, nullptr); });
    EXPECT_EQ(element.Code, INVALID_CHARACTER_ERR) << name;
    EXPECT_EQ(element.Message, createMessage(name));
    const EDOMException attr = DOMErrorOf([&] { TXMLAttr built(name, "v", nullptr); });
    EXPECT_EQ(attr.Code, INVALID_CHARACTER_ERR) << name;
    EXPECT_EQ(attr.Message, createMessage(name));
  }
  // A name may start with an underscore, a colon or a byte above 0x7F. The escape ends before the
  // t, which is no hexadecimal digit.
  for (const std::string name : {"_a", ":a", "a-b.c", "\xC9t"}) {
    EXPECT_EQ(TXMLElement(name, nullptr).Name, name);
  }
}

TEST(NodeConstruction, FieldsOfANewNode) {
  TXMLNode node("n", 24, nullptr);
  EXPECT_EQ(node.getName(), "n");
  EXPECT_EQ(node.getType(), 24);
  EXPECT_EQ(node.getValue(), "");
  EXPECT_EQ(node.getParent(), nullptr);
  EXPECT_EQ(node.next(), nullptr);
  EXPECT_EQ(node.previous(), nullptr);
  EXPECT_FALSE(node.isLinked());
}

TEST(NodeConstruction, UncheckedClassesTakeAnyName) {
  TXMLText text("", nullptr);
  text.setName("1");
  EXPECT_EQ(text.getName(), "1");
  TXMLNode plain("a b", 24, nullptr);
  plain.setName("");
  EXPECT_EQ(plain.getName(), "");
}

TEST(NodeConstruction, SetNameOnAnElementKeepsTheTest) {
  TXMLElement element("e", nullptr);
  // The name is tested before it is stored, so after a refusal the element still has its old one.
  const EDOMException e = DOMErrorOf([&] { element.setName("1"); });
  EXPECT_EQ(e.Code, INVALID_CHARACTER_ERR);
  EXPECT_EQ(e.Message, createMessage("1"));
  EXPECT_EQ(element.getName(), "e");
  element.setName("f");
  EXPECT_EQ(element.getName(), "f");
}

TEST(NodeDestruction, DestroyingTheFirstNodeDestroysTheChain) {
  auto* first = new CountedNode("a");
  // A node owns the one after it, so deleting the head deletes the rest. A list must therefore
  // clear NextNode before it hands a single node out.
  first->NextNode = new CountedNode("b");
  first->NextNode->NextNode = new CountedNode("c");
  // ASSERT ends the test here if the count is off, as the zero after the delete would then prove
  // nothing.
  ASSERT_EQ(CountedNode::Alive, 3);
  delete first;
  EXPECT_EQ(CountedNode::Alive, 0);
}

// The nodes go straight into parent.Nodes, which takes even the attribute that childTypeAllowed
// does not list for an element. The parent owns them all, and the pointers are only borrowed.
class SiblingChain : public ::testing::Test {
 protected:
  // attribute, text, element A, text, element B, all in one list.
  SiblingChain() {
    parent.Nodes->appendChild(attr = new TXMLAttr("at", "", nullptr));
    parent.Nodes->appendChild(text1 = new TXMLText("t1", nullptr));
    parent.Nodes->appendChild(a = new TXMLElement("A", nullptr));
    parent.Nodes->appendChild(text2 = new TXMLText("t2", nullptr));
    parent.Nodes->appendChild(b = new TXMLElement("B", nullptr));
  }

  TXMLElement parent{"p", nullptr};
  TXMLNode* attr;
  TXMLNode* text1;
  TXMLElement* a;
  TXMLNode* text2;
  TXMLElement* b;
};

TEST_F(SiblingChain, SiblingsSkipOtherTypeCodes) {
  // nextSibling passes over the text to the next node with the same type code, while next gives
  // the direct neighbour. Thus attr, the only attribute, has no next sibling though four nodes
  // follow it.
  EXPECT_EQ(a->nextSibling(), b);
  EXPECT_EQ(a->next(), text2);
  EXPECT_EQ(b->previousSibling(), a);
  EXPECT_EQ(b->previous(), text2);
  EXPECT_EQ(attr->nextSibling(), nullptr);
  EXPECT_EQ(text1->nextSibling(), text2);
  EXPECT_EQ(text2->previousSibling(), text1);
  EXPECT_EQ(a->previousSibling(), nullptr);
}

TEST_F(SiblingChain, NextByCount) {
  // Only one node follows text2, so two steps run off the end and give null.
  EXPECT_EQ(text2->next(2), nullptr);
  EXPECT_EQ(text2->next(1), b);
  EXPECT_EQ(attr->next(4), b);
  EXPECT_EQ(a->next(0), a);
  // A count of zero or less takes no step and returns the node itself.
  EXPECT_EQ(a->next(-3), a);
}

TEST_F(SiblingChain, AncestorsAreFollowedUpwards) {
  auto* grandchild = new TXMLElement("g", nullptr);
  a->appendChild(grandchild);
  // The argument is the supposed ancestor: the call asks whether a stands above grandchild. A node
  // is not its own ancestor, and a sibling of its parent does not count.
  EXPECT_TRUE(grandchild->isAncestor(a));
  EXPECT_TRUE(grandchild->isAncestor(&parent));
  EXPECT_FALSE(grandchild->isAncestor(grandchild));
  EXPECT_FALSE(grandchild->isAncestor(b));
  EXPECT_FALSE(parent.isAncestor(a));
}

TEST(NodeClone, BaseCloneIsAPlainUnlinkedNode) {
  TXMLElement parent("p", nullptr);
  auto* fragment = new TDocumentFragment(nullptr);
  fragment->setValue("v");
  fragment->setName("n");
  parent.Nodes->appendChild(fragment);
  // The clone is taken from a linked node, to show that it inherits neither the parent nor the
  // place in the list. Name, value and type code are copied, but the class is plain TXMLNode.
  std::unique_ptr<TXMLNode> copy(fragment->cloneNode());
  const auto& copyObject = *copy;
  EXPECT_EQ(typeid(copyObject), typeid(TXMLNode));
  EXPECT_EQ(copy->Name, "n");
  EXPECT_EQ(copy->Value, "v");
  EXPECT_EQ(copy->NodeType, DOCUMENT_FRAGMENT_NODE);
  EXPECT_EQ(copy->ParentNode, nullptr);
  EXPECT_FALSE(copy->isLinked());
}

TEST(NodeTypeNames, TableOfCodes) {
  // From 5 on these codes differ from the numbers in the W3C DOM, where 5 is an entity reference
  // and 8 a comment. Use the named constants and not the standard's values.
  const std::pair<std::uint8_t, const char*> named[] = {
      {1, "ELEMENT_NODE"},          {2, "ATTRIBUTE_NODE"}, {3, "TEXT_NODE"},
      {4, "CDATA_SECTION_NODE"},    {5, "COMMENT_NODE"},   {6, "PROCESSING_INSTRUCTION_NODE"},
      {7, "ENTITY_REFERENCE_NODE"}, {10, "ENTITY_NODE"},   {11, "NOTATION_NODE"},
      {12, "DOCUMENT_TYPE_NODE"},   {13, "DOCUMENT_NODE"}, {14, "DOCUMENT_FRAGMENT_NODE"},
  };
  for (const auto& [code, name] : named) EXPECT_EQ(TXMLNode("", code, nullptr).typeToTypeString(), name);
  for (const std::uint8_t code : {0, 8, 9, 15, 17, 18, 23, 24, 40, 43, 255}) {
    // The cast makes a failure print the code as a number, as a std::uint8_t would be streamed as
    // a character.
    EXPECT_EQ(TXMLNode("", code, nullptr).typeToTypeString(), "UNKNOWN_NODE") << int(code);
  }
}

TEST(ChildTypeAllowed, RulesByParentType) {
  const std::string content = "1 3 4 5 6 7";
  // Each rule lists the allowed child codes in rising order. Elements, entity references, entities
  // and fragments share one set; an attribute takes only text and entity references; texts,
  // document types and code 0 take no children.
  const std::pair<std::uint8_t, std::string> rules[] = {
      {1, content},     {7, content}, {10, content}, {14, content}, {2, "3 7"},
      {13, "1 5 6 12"}, {3, ""},      {12, ""},      {0, ""},
  };
  for (const auto& [parentType, allowed] : rules) {
    const TXMLNode parent("", parentType, nullptr);
    std::string found;
    // Trying all codes from 0 to 29 also catches a type that is allowed by mistake. For parent
    // type 2 the codes 3 and 7 pass, which builds "3 7".
    for (int childType = 0; childType < 30; ++childType) {
      const TXMLNode child("", static_cast<std::uint8_t>(childType), nullptr);
      if (parent.childTypeAllowed(&child)) found += (found.empty() ? "" : " ") + std::to_string(childType);
    }
    EXPECT_EQ(found, allowed) << int(parentType);
    EXPECT_FALSE(parent.childTypeAllowed(nullptr));
  }
}

TEST(DOMException, MessageAndPrefixedDOMMessage) {
  const EDOMException named(10, "x");
  EXPECT_EQ(named.Code, 10);
  EXPECT_EQ(named.Message, "x");
  EXPECT_STREQ(named.what(), "x");
  // Message and what() hold the bare text, and DOMMessage puts the name of the code in front. Code
  // 15 has no name, so its brackets stay empty.
  EXPECT_EQ(named.DOMMessage, "XML-DOM [INUSE_ATTRIBUTE_ERR]: x");
  EXPECT_EQ(EDOMException(15, "x").DOMMessage, "XML-DOM []: x");
}

TEST(DOMException, CodeNames) {
  const std::pair<std::uint8_t, const char*> named[] = {
      {INDEX_SIZE_ERR, "INDEX_SIZE_ERR"},
      {DOMSTRING_SIZE_ERR, "DOMSTRING_SIZE_ERR"},
      {HIERARCHY_REQUEST_ERR, "HIERARCHY_REQUEST_ERR"},
      {WRONG_DOCUMENT_ERR, "WRONG_DOCUMENT_ERR"},
      {INVALID_CHARACTER_ERR, "INVALID_CHARACTER_ERR"},
      {NO_DATA_ALLOWED_ERR, "NO_DATA_ALLOWED_ERR"},
      {NO_MODIFICATION_ALLOWED_ERR, "NO_MODIFICATION_ALLOWED_ERR"},
      {NOT_FOUND_ERR, "NOT_FOUND_ERR"},
      {NOT_SUPPORTED_ERR, "NOT_SUPPORTED_ERR"},
      {INUSE_ATTRIBUTE_ERR, "INUSE_ATTRIBUTE_ERR"},
      {INVALID_POINTER_ERR, "INVALID_POINTER_ERR"},
  };
  for (const auto& [code, name] : named) EXPECT_EQ(EDOMException(code, "m").errCodeToString(), name);
  // A code without a name gives an empty string, unlike a node type, which gives "UNKNOWN_NODE".
  for (const std::uint8_t code : {0, 11, 13, 14, 15, 255}) {
    EXPECT_EQ(EDOMException(code, "m").errCodeToString(), "") << int(code);
  }
}
