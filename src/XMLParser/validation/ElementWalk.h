#pragma once

#include <typeinfo>

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// The first element at or after node among its siblings of type 1 (the
// plain step: an element's own nextSibling stops at a node that is not one).
// Inline, with the exact class tested first: taken once or more per element.
inline TXMLElement* ElementFrom(TXMLNode* node) {
  for (; node; node = node->TXMLNode::nextSibling()) {
    if (typeid(*node) == typeid(TXMLElement)) return static_cast<TXMLElement*>(node);
    if (auto* element = dynamic_cast<TXMLElement*>(node)) return element;
  }
  return nullptr;
}

// Pre-order successor of element in the subtree of root (nil after the
// last), by the tree's own links: deep and wide trees cost no call depth.
// Nodes of type 1 that are not elements are passed over. firstOfType1:
// element's first node of type 1 (nil: none), which a caller that scanned
// element's nodes already knows.
inline TXMLElement* NextInPreOrder(TXMLElement* element, TXMLNode* firstOfType1, const TXMLElement* root) {
  if (TXMLElement* child = ElementFrom(firstOfType1)) return child;
  for (; element != root; element = static_cast<TXMLElement*>(element->ParentNode)) {
    if (TXMLElement* sibling = ElementFrom(element->TXMLNode::nextSibling())) return sibling;
  }
  return nullptr;
}

}  // namespace XMLParser
