#pragma once

#include <gtest/gtest.h>

#include <string>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParserTest {

// The names of the list's nodes, joined by blanks, walked forwards; a node
// without a name shows as '#' and its type code.
inline std::string NamesOf(const XMLParser::TNodeList& list) {
  std::string names;
  for (const XMLParser::TXMLNode* node = list.getFirst(); node != nullptr; node = node->NextNode) {
    if (!names.empty()) names += ' ';
    names += node->Name.empty() ? "#" + std::to_string(node->NodeType) : std::string(node->Name);
  }
  return names;
}

// Both directions agree, the ends are closed, and every node names the
// list's owner as parent and is known to the list as its own.
inline void ExpectConsistent(const XMLParser::TNodeList& list) {
  const XMLParser::TXMLNode* previous = nullptr;
  for (const XMLParser::TXMLNode* node = list.getFirst(); node != nullptr; node = node->NextNode) {
    EXPECT_EQ(node->PreviousNode, previous) << node->Name;
    EXPECT_EQ(node->ParentNode, list.OwnerNode) << node->Name;
    EXPECT_TRUE(list.contains(node)) << node->Name;
    previous = node;
  }
  EXPECT_EQ(list.getLast(), previous);
}

}  // namespace XMLParserTest
