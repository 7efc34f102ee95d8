#include "XMLParser/dom/NodeRange.h"

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// The type code alone does not make a node of the class: setType can give
// any node any code, and the ranges cast what they accept.
bool AcceptsKind(TNodeFilter::TKind kind, const TXMLNode& node) {
  switch (kind) {
    case TNodeFilter::fkContent:
      return node.NodeType != ATTRIBUTE_NODE;
    case TNodeFilter::fkElements:
      return node.NodeType == ELEMENT_NODE && dynamic_cast<const TXMLElement*>(&node) != nullptr;
    case TNodeFilter::fkAttributes:
      return node.NodeType == ATTRIBUTE_NODE && dynamic_cast<const TXMLAttr*>(&node) != nullptr;
    case TNodeFilter::fkAll:
      break;
  }
  return true;
}

bool AcceptsName(TNodeFilter::TNameMatch match, const std::string& name, const TXMLNode& node) {
  switch (match) {
    case TNodeFilter::nmIgnoreCase:
      return SameText(node.Name, name);
    case TNodeFilter::nmExact:
      return node.Name.str() == name;
    case TNodeFilter::nmAny:
      break;
  }
  return true;
}

}  // namespace

bool TNodeFilter::AcceptsKindAndName(const TXMLNode& node) const {
  return AcceptsKind(Kind, node) && AcceptsName(Match, Name, node);
}

void EraseFromList(TNodeList& list, TXMLNode* node) {
  if (!list.contains(node))
    throw EDOMException(NOT_FOUND_ERR, "TNodeList.erase: the node is not in this list");
  list.unlink(node);
  delete node;
}

}  // namespace XMLParser
