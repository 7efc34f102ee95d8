/*
 * Checks attribute definitions, the lists that hold them and the enumerations of their permitted
 * values. A definition the list accepts belongs to it from then on, while a refused one stays with
 * the caller; hence the mix of plain and smart pointers. Names are looked up without regard to
 * case, and copies must share nothing with their source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/Enumeration.h"
#include "support/DOMError.h"

using namespace XMLParser;

namespace {

std::vector<std::string> valuesOf(const TEnumeration& enumeration) {
  std::vector<std::string> values;
  // An enumeration stores each value as the name of a node in its list.
  for (const TXMLNode* node = enumeration.GetElements()->getFirst(); node != nullptr; node = node->NextNode) {
    values.push_back(node->Name);
  }
  return values;
}

}  // namespace

TEST(AttDef, TheNameOnlyFormLeavesEverythingUnset) {
  TAttDef def("a");
  EXPECT_EQ(def.NodeType, ATT_DEF_NODE);
  EXPECT_EQ(def.AttType, 0);
  EXPECT_EQ(def.DefaultKind, 0);
  EXPECT_EQ(def.DefaultValue, "");
  EXPECT_EQ(def.Enumeration, nullptr);
  EXPECT_EQ(def.OwnerDocument, nullptr);
  // A name must not begin with a digit, and the constructor itself throws.
  EXPECT_EQ(XMLParserTest::DOMErrorOf([] { TAttDef("1a"); }).Code, 5);
}

TEST(AttDef, CloneIsIndependentOfItsSource) {
  auto source = std::make_unique<TAttDef>("kind", atEnumeration, "x", dkDefault);
  // Value and DefaultValue are separate fields; different texts show that the clone copies both.
  source->Value = "v";
  source->Enumeration = std::make_unique<TEnumeration>();
  source->Enumeration->AddElement("x");
  source->Enumeration->AddElement("y");

  std::unique_ptr<TAttDef> copy(source->CloneNode());
  // The source goes first, so an enumeration shared with the copy would already be freed when it
  // is read below.
  source.reset();
  EXPECT_EQ(copy->Name, "kind");
  EXPECT_EQ(copy->AttType, atEnumeration);
  EXPECT_EQ(copy->DefaultValue, "x");
  EXPECT_EQ(copy->DefaultKind, dkDefault);
  EXPECT_EQ(copy->Value, "v");
  EXPECT_EQ(copy->ParentNode, nullptr);
  ASSERT_NE(copy->Enumeration, nullptr);
  EXPECT_EQ(valuesOf(*copy->Enumeration), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(copy->Enumeration->GetElements()->getFirst()->NodeType, ENUMERATION_VALUE_NODE);
}

TEST(AttListDecl, AddAttKeepsTheFirstDefinitionOfAName) {
  TXMLDocument doc;
  TAttListDecl list("e", &doc);
  auto* id = new TAttDef("id");
  EXPECT_TRUE(list.AddAtt(id));
  EXPECT_EQ(id->ParentNode, &list);
  // The definition was made without a document and takes the list's when added.
  EXPECT_EQ(id->OwnerDocument, &doc);
  // Refused because "ID" matches "id", so it remains owned here.
  auto other = std::make_unique<TAttDef>("ID");
  EXPECT_FALSE(list.AddAtt(other.get()));
  EXPECT_EQ(other->ParentNode, nullptr);
  EXPECT_EQ(list.GetAtt("Id"), id);
  EXPECT_EQ(list.GetAtt("name"), nullptr);
}

TEST(AttListDecl, LookUpsFollowDefinitionsRemovedFromTheList) {
  TXMLDocument doc;
  TAttListDecl list("e", &doc);
  auto* a = new TAttDef("a");
  list.AddAtt(a);
  std::unique_ptr<TXMLNode> removed(list.AttDefs->removeChild(a));
  EXPECT_EQ(list.GetAtt("a"), nullptr);
  // "A" would be refused if the removed "a" were still remembered.
  EXPECT_TRUE(list.AddAtt(new TAttDef("A")));
}

TEST(Enumeration, KeepsValuesInOrderWithDuplicates) {
  TEnumeration enumeration;
  EXPECT_EQ(enumeration.NodeType, ENUMERATION_NODE);
  enumeration.AddElement("a");
  enumeration.AddElement("a");
  // This overload takes over a node made by the caller.
  enumeration.AddElement(new TXMLNode("b", ENUMERATION_VALUE_NODE, nullptr));
  EXPECT_EQ(valuesOf(enumeration), (std::vector<std::string>{"a", "a", "b"}));
}

TEST(Enumeration, TakesOverAGivenList) {
  auto* list = new TNodeList(nullptr);
  list->appendChild(new TXMLNode("v", ENUMERATION_VALUE_NODE, nullptr));
  // The enumeration takes the list itself rather than a copy, so the caller must not delete it.
  TEnumeration enumeration(list);
  EXPECT_EQ(enumeration.GetElements(), list);
  EXPECT_EQ(valuesOf(enumeration), (std::vector<std::string>{"v"}));
}
