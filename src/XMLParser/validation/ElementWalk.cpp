#include "XMLParser/validation/ElementWalk.h"

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

namespace {

// The first element at or after node among its siblings of type 1 (the
// plain step: an element's own nextSibling stops at a node that is not one).
TXMLElement* ElementFrom(TXMLNode* node) {
  for (; node; node = node->TXMLNode::nextSibling()) {
    if (auto* element = NodeAs<TXMLElement>(node)) return element;
  }
  return nullptr;
}

}  // namespace

TXMLElement* NextInPreOrder(TXMLElement* element, TXMLNode* firstOfType1, const TXMLElement* root) {
  if (TXMLElement* child = ElementFrom(firstOfType1)) return child;
  for (; element != root; element = static_cast<TXMLElement*>(element->ParentNode)) {
    if (TXMLElement* sibling = ElementFrom(element->TXMLNode::nextSibling())) return sibling;
  }
  return nullptr;
}

}  // namespace XMLParser
