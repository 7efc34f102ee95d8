#pragma once

#include <cstdint>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// TNodeList::getRoot and TXMLNode::nextSibling (the plain one) for the
// walks of validation, which take these steps several times per node.

// The first node of list of that type (type 0: any), or nil.
inline TXMLNode* FirstOfType(const TNodeList& list, std::uint8_t type) {
  TXMLNode* node = list.getFirst();
  if (type == 0) return node;
  while (node && node->NodeType != type) node = node->NextNode;
  return node;
}

// The next node after node of node's own type, or nil.
inline TXMLNode* NextOfSameType(const TXMLNode& node) {
  TXMLNode* next = node.NextNode;
  while (next && next->NodeType != node.NodeType) next = next->NextNode;
  return next;
}

}  // namespace XMLParser
