#include "XMLParser/dom/NodeList.h"

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// Typed stepping through a list: the next node of the same type code, by
// the node rule (not a subclass's typed override).
TXMLNode* nextOfSameType(TXMLNode* node) { return node->TXMLNode::nextSibling(); }

void refuseNilInsert(const TXMLNode* node, const char* operation) {
  if (node == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        Format("TNodeList.%s: you are trying to insert not exist child", operation));
  }
}

// Linking a node into the list of the node itself or of one of its
// descendants would make the node own itself. Only a container with content
// can stand above the owner, so for every other node the walk up is skipped
// (appends while a tree is built stay constant-time).
void refuseOwnDescendant(const TXMLNode* node, const TXMLNode* owner, const char* operation) {
  const TNodeList* held = node->heldNodes();
  const bool holdsNodes = held != nullptr && held->hasChildNodes();
  if (node == owner || (owner != nullptr && holdsNodes && owner->isAncestor(node))) {
    throw EDOMException(HIERARCHY_REQUEST_ERR,
                        Format("TNodeList.%s: a node cannot be linked below itself", operation));
  }
}

void refuseInUse(const TXMLNode* node, const char* operation) {
  if (node->ParentNode != nullptr || node->isLinked()) {
    throw EDOMException(INUSE_ATTRIBUTE_ERR,
                        Format("TNodeList.%s: attribute already in use (use clone)", operation));
  }
}

// The refusals of insertBefore and insertAfter. A nil ref appends the node
// instead; true when the node is still to be linked beside ref.
bool goesBesideRef(TNodeList& list, TXMLNode* node, const TXMLNode* ref, const char* operation) {
  refuseNilInsert(node, operation);
  refuseInUse(node, operation);
  if (ref == nullptr) {
    list.appendChild(node);
    return false;
  }
  if (!list.contains(ref)) {
    throw EDOMException(NOT_FOUND_ERR,
                        Format("TNodeList.%s: the reference node is not a child of this list", operation));
  }
  refuseOwnDescendant(node, list.OwnerNode, operation);
  return true;
}

}  // namespace

TNodeList::TNodeList(TXMLDocument* document) : TNodeList(document, nullptr) {}

TNodeList::TNodeList(TXMLDocument* document, TXMLNode* owner) : OwnerNode(owner), Document(document) {}

TNodeList::~TNodeList() { delete FirstNode; }

TXMLNode* TNodeList::getRoot(std::uint8_t type) const {
  TXMLNode* node = FirstNode;
  if (type == 0) return node;
  while (node != nullptr && node->NodeType != type) node = node->NextNode;
  return node;
}

TXMLNode* TNodeList::item(int index, std::uint8_t type) const {
  TXMLNode* node = getRoot(type);
  for (int counter = 1; counter < index && node != nullptr; ++counter) node = nextOfSameType(node);
  return node;
}

int TNodeList::length() const {
  int count = 0;
  for (TXMLNode* node = FirstNode; node != nullptr; node = nextOfSameType(node)) ++count;
  return count;
}

TXMLNode* TNodeList::getChild(const std::string& name, std::uint8_t type) const {
  TXMLNode* node = getRoot(type);
  while (node != nullptr && !SameText(node->Name, name)) node = nextOfSameType(node);
  return node;
}

bool TNodeList::contains(const TXMLNode* node) const { return node != nullptr && node->List == this; }

void TNodeList::appendChild(TXMLNode* node) {
  if (node == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.appendChild: you are trying to append not exist child");
  }
  if (node->ParentNode != nullptr || node->isLinked()) {
    throw EDOMException(
        INUSE_ATTRIBUTE_ERR,
        Format("TNamedNodeMap.setNamedItem: attribute \"%s\" already in use (use clone)", node->Name));
  }
  refuseOwnDescendant(node, OwnerNode, "appendChild");
  link(node, LastNode, nullptr);
  node->OwnerDocument = Document;
}

void TNodeList::appendNew(TXMLNode* node) {
  link(node, LastNode, nullptr);
  node->OwnerDocument = Document;
}

void TNodeList::insertBefore(TXMLNode* node, TXMLNode* ref) {
  if (goesBesideRef(*this, node, ref, "insertBefore")) link(node, ref->PreviousNode, ref);
}

void TNodeList::insertAfter(TXMLNode* node, TXMLNode* ref) {
  if (goesBesideRef(*this, node, ref, "insertAfter")) link(node, ref, ref->NextNode);
}

TXMLNode* TNodeList::replaceChild(TXMLNode* newNode, TXMLNode* oldNode) {
  if (newNode == nullptr || oldNode == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.replaceChild: you are trying to replace not exist child");
  }
  if (Document != newNode->OwnerDocument) throw EDOMException(WRONG_DOCUMENT_ERR, "different documents");
  refuseInUse(newNode, "replaceChild");
  if (!contains(oldNode))
    throw EDOMException(NOT_FOUND_ERR, "TNodeList.replaceChild: the old node is not a child of this list");
  refuseOwnDescendant(newNode, OwnerNode, "replaceChild");
  TXMLNode* previous = oldNode->PreviousNode;
  TXMLNode* following = oldNode->NextNode;
  unlink(oldNode);
  link(newNode, previous, following);
  return oldNode;
}

TXMLNode* TNodeList::removeChild(TXMLNode* node) {
  if (node == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.removeChild: you are trying to remove not exist child");
  }
  if (node->ParentNode == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.removeChild: you are trying to remove child out of list.");
  }
  if (!contains(node))
    throw EDOMException(NOT_FOUND_ERR, "TNodeList.removeChild: the node is not a child of this list");
  unlink(node);
  return node;
}

TXMLNode* TNodeList::removeChild(const std::string& name, std::uint8_t type) {
  return removeChild(getChild(name, type));
}

// Refused as a whole, before the first node moves, when the nodes would be
// linked below themselves (this list lies inside one of them). A list added
// to itself already is its own result.
void TNodeList::addList(TNodeList* list) {
  if (list == nullptr || list == this) return;
  for (const TXMLNode* above = OwnerNode; above != nullptr; above = above->ParentNode) {
    if (above->List == list)
      throw EDOMException(HIERARCHY_REQUEST_ERR, "TNodeList.addList: a node cannot be linked below itself");
  }
  while (list->FirstNode != nullptr) appendChild(list->removeChild(list->FirstNode));
}

void TNodeList::Clear() { delete releaseChain(); }

TXMLNode* TNodeList::releaseChain() {
  TXMLNode* chain = FirstNode;
  FirstNode = nullptr;
  LastNode = nullptr;
  ++Modifications;
  return chain;
}

// Links node between previous and following (either nil at an end).
void TNodeList::link(TXMLNode* node, TXMLNode* previous, TXMLNode* following) {
  node->PreviousNode = previous;
  node->NextNode = following;
  (previous != nullptr ? previous->NextNode : FirstNode) = node;
  (following != nullptr ? following->PreviousNode : LastNode) = node;
  node->ParentNode = OwnerNode;
  node->List = this;
  ++Modifications;
}

void TNodeList::unlink(TXMLNode* node) {
  (node->NextNode != nullptr ? node->NextNode->PreviousNode : LastNode) = node->PreviousNode;
  (node->PreviousNode != nullptr ? node->PreviousNode->NextNode : FirstNode) = node->NextNode;
  node->NextNode = nullptr;
  node->PreviousNode = nullptr;
  node->ParentNode = nullptr;
  node->List = nullptr;
  ++Modifications;
}

}  // namespace XMLParser
