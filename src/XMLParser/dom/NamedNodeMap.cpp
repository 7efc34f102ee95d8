#include "XMLParser/dom/NamedNodeMap.h"

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

TNamedNodeMap::TNamedNodeMap(TXMLDocument* document)
    : Items(std::make_unique<TNodeList>(document)), Document(document) {}

TNamedNodeMap::~TNamedNodeMap() = default;

TXMLNode* TNamedNodeMap::getNamedItem(const std::string& name) const { return Items->getChild(name, 0); }

// Setting an item that is already in the map moves it to the end; an item of
// the same name and type is replaced and destroyed.
TXMLNode* TNamedNodeMap::setNamedItem(TXMLNode* node) {
  if (node == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNamedNodeMap.setNamedItem: you are trying to set not exist item");
  }
  if (node->OwnerDocument != Document) {
    throw EDOMException(WRONG_DOCUMENT_ERR, "TNamedNodeMap.setNamedItem: wrong document error");
  }
  // Refused here, before an item of the same name is taken out.
  if (dynamic_cast<const TXMLDocument*>(node) != nullptr) {
    throw EDOMException(HIERARCHY_REQUEST_ERR, "TNamedNodeMap.setNamedItem: a document cannot be an item");
  }
  const bool inMap = Items->contains(node);
  if (node->ParentNode != nullptr || (node->isLinked() && !inMap)) {
    throw EDOMException(INUSE_ATTRIBUTE_ERR,
                        "TNamedNodeMap.setNamedItem: attribute already in use (use clone)");
  }
  if (inMap) Items->unlink(node);
  TXMLNode* old = Items->getChild(node->Name, node->NodeType);
  if (old != nullptr) Items->unlink(old);
  Items->appendChild(node);
  delete old;
  return node;
}

TXMLNode* TNamedNodeMap::removeNamedItem(const std::string& name, std::uint8_t type) {
  TXMLNode* node = Items->getChild(name, type);
  if (node == nullptr) throw EDOMException(NOT_FOUND_ERR, "TNamedNodeMap.removeNamedItem: item not found");
  Items->unlink(node);
  return node;
}

// Past the last item the list's own walk gives nil.
TXMLNode* TNamedNodeMap::item(int index) const { return Items->item(index, 0); }

int TNamedNodeMap::length() const { return Items->length(); }

}  // namespace XMLParser
