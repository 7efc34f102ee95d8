/*
 * Reads and replaces the text and attribute values of a container, and appends new elements. New
 * nodes are held in a unique_ptr until HandOver passes them to the list or the document. Text is
 * gathered by a walk that needs no recursion.
 */
#include <memory>
#include <string>
#include <string_view>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/HandOver.h"

namespace XMLParser {

namespace {

// The node after node in a pre-order walk of the elements below top, or nil
// at the end; iterative, so deep trees cannot exhaust the stack.
const TXMLNode* NextInWalk(const TXMLNode* node, const TXMLNode* top) {
  // Only elements are entered; a node of another type that holds nodes is stepped over.
  if (node->NodeType == ELEMENT_NODE) {
    if (const TNodeList* held = node->heldNodes(); held != nullptr && held->FirstNode != nullptr)
      return held->FirstNode;
  }
  while (node != top && node->NextNode == nullptr) node = node->ParentNode;
  // Reaching top while climbing means that everything below it was visited; top's own siblings are
  // not part of the walk.
  return node == top ? nullptr : node->NextNode;
}

}  // namespace

std::string_view TContainer::valueOf(const TXMLAttr& attr) { return attr.Value; }

// The view points into the attribute's own Value, so it must not be used after that value changes
// or the node is destroyed. A missing attribute and an empty one both give an empty view;
// hasAttribute tells them apart.
std::string_view TContainer::attributeValue(const std::string& name) const {
  const TXMLAttr* found = attribute(name);
  return found != nullptr ? std::string_view(found->Value) : std::string_view();
}

std::string TContainer::text() const {
  std::string result;
  // For x, an element holding y, then z, the result is "xyz".
  for (const TXMLNode* node = Nodes->FirstNode; node != nullptr; node = NextInWalk(node, this)) {
    if (node->NodeType == TEXT_NODE || node->NodeType == CDATA_SECTION_NODE) result += node->Value;
  }
  return result;
}

void TContainer::setAttributeLiteral(const std::string& name, std::string_view literal) {
  if (TXMLAttr* found = attribute(name)) {
    // The node found keeps its name, even where that differs from name in case.
    found->Value.assign(literal.data(), literal.size());
    return;
  }
  // Built with an empty value and filled afterwards, so the literal does not pass through the
  // constructor.
  auto attr = std::make_unique<TXMLAttr>(name, std::string(), OwnerDocument);
  attr->Value.assign(literal.data(), literal.size());
  HandOver(std::move(attr), &TNodeList::appendChild, Nodes);
}

TXMLElement* TContainer::appendElement(const std::string& name) {
  auto element = std::make_unique<TXMLElement>(name, OwnerDocument);
  // A document takes the element through setDocumentElement, which throws when it already has one.
  if (auto* document = dynamic_cast<TXMLDocument*>(this)) {
    return HandOver(std::move(element), &TXMLDocument::setDocumentElement, document);
  }
  return HandOver(std::move(element), &TNodeList::appendChild, Nodes);
}

void TXMLElement::setText(std::string_view literal) {
  std::unique_ptr<TXMLText> text;
  // Copied before the old content is erased, so literal may be a view into that content.
  if (!literal.empty()) text = std::make_unique<TXMLText>(std::string(literal), OwnerDocument);
  TNodeRange<TXMLNode> content = children();
  for (auto it = content.begin(); it != content.end();) it = content.erase(it);
  if (text) HandOver(std::move(text), &TNodeList::appendChild, Nodes);
}

}  // namespace XMLParser
