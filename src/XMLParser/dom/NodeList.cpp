#include "XMLParser/dom/NodeList.h"

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/SubtreeDocument.h"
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

// The node that keeps the list in which node is linked; nil at the top.
const TXMLNode* holderAbove(const TXMLNode* node) {
  const TNodeList* list = node->linkedList();
  return list != nullptr ? list->holder() : nullptr;
}

// Linking a node into the list of the node itself or of one of its
// descendants would make the node own itself. The walk goes up through the
// lists' holders, so it passes fragments and declarations, whose nodes have
// no parent. Only a node with content can stand above the list, so for every
// other node the walk is skipped (appends while a tree is built stay
// constant-time).
void refuseOwnDescendant(const TXMLNode* node, const TNodeList& list, const char* operation) {
  const TNodeList* held = node->heldNodes();
  const bool holdsNodes = held != nullptr && held->hasChildNodes();
  for (const TXMLNode* above = list.holder(); above != nullptr; above = holderAbove(above)) {
    if (above == node) {
      throw EDOMException(HIERARCHY_REQUEST_ERR,
                          Format("TNodeList.%s: a node cannot be linked below itself", operation));
    }
    if (!holdsNodes) return;
  }
}

// A document is the root of its tree: linked into a list, it would be
// destroyed with that list while it still owns (and is named by) its nodes.
// Documents are made with their node type, which spares the cast for the
// nodes of every other type.
void refuseDocument(const TXMLNode* node, const char* operation) {
  if (node->NodeType == DOCUMENT_NODE && dynamic_cast<const TXMLDocument*>(node) != nullptr) {
    throw EDOMException(HIERARCHY_REQUEST_ERR,
                        Format("TNodeList.%s: a document cannot be linked into a list", operation));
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
  refuseDocument(node, operation);
  if (ref == nullptr) {
    list.appendChild(node);
    return false;
  }
  if (!list.contains(ref)) {
    throw EDOMException(NOT_FOUND_ERR,
                        Format("TNodeList.%s: the reference node is not a child of this list", operation));
  }
  refuseOwnDescendant(node, list, operation);
  return true;
}

}  // namespace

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

bool TNodeList::contains(const TXMLNode* node) const { return node != nullptr && node->linkedList() == this; }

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
  refuseDocument(node, "appendChild");
  refuseOwnDescendant(node, *this, "appendChild");
  link(node, LastNode, nullptr);
  adopt(node);
}

void TNodeList::insertBefore(TXMLNode* node, TXMLNode* ref) {
  if (!goesBesideRef(*this, node, ref, "insertBefore")) return;
  link(node, ref->PreviousNode, ref);
  adopt(node);
}

void TNodeList::insertAfter(TXMLNode* node, TXMLNode* ref) {
  if (!goesBesideRef(*this, node, ref, "insertAfter")) return;
  link(node, ref, ref->NextNode);
  adopt(node);
}

TXMLNode* TNodeList::replaceChild(TXMLNode* newNode, TXMLNode* oldNode) {
  if (newNode == nullptr || oldNode == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.replaceChild: you are trying to replace not exist child");
  }
  refuseDocument(newNode, "replaceChild");
  if (Document != newNode->OwnerDocument) throw EDOMException(WRONG_DOCUMENT_ERR, "different documents");
  refuseInUse(newNode, "replaceChild");
  if (!contains(oldNode))
    throw EDOMException(NOT_FOUND_ERR, "TNodeList.replaceChild: the old node is not a child of this list");
  refuseOwnDescendant(newNode, *this, "replaceChild");
  TXMLNode* previous = oldNode->PreviousNode;
  TXMLNode* following = oldNode->NextNode;
  attach(newNode, noteChange());
  unlink(oldNode);
  splice(newNode, previous, following);
  adopt(newNode);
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
  for (const TXMLNode* above = Holder; above != nullptr; above = holderAbove(above)) {
    if (above->linkedList() == list)
      throw EDOMException(HIERARCHY_REQUEST_ERR, "TNodeList.addList: a node cannot be linked below itself");
  }
  while (list->FirstNode != nullptr) appendChild(list->removeChild(list->FirstNode));
}

void TNodeList::setHolder(TXMLNode* holder) {
  Holder = holder;
  if (OwnerNode == nullptr) return;
  OwnerNode = holder;
  const bool own = ownersOwn();
  for (TXMLNode* node = FirstNode; node != nullptr; node = node->NextNode) {
    node->ParentNode = holder;
    attach(node, own);
  }
}

void TNodeList::Clear() { delete releaseChain(); }

bool TNodeList::ownersOwn() const { return OwnerNode != nullptr && OwnerNode->heldNodes() == this; }

bool TNodeList::noteChange() { return ownersOwn(); }

void TNodeList::attach(TXMLNode* node, bool ownersOwn) {
  node->Name.carryList(ownersOwn ? nullptr : this);
  node->Linkage = ownersOwn ? TXMLNode::TLinkage::ParentsOwn : TXMLNode::TLinkage::Carried;
}

// Links node between previous and following (either nil at an end).
void TNodeList::link(TXMLNode* node, TXMLNode* previous, TXMLNode* following) {
  attach(node, noteChange());
  splice(node, previous, following);
}

// A subtree whose top already has the document is taken to be its
// document's throughout (every link keeps it so), so linking within one
// document stays constant-time.
void TNodeList::adopt(TXMLNode* node) const {
  if (node->OwnerDocument != Document) setSubtreeDocument(node, Document);
}

void TNodeList::unlink(TXMLNode* node) {
  noteChange();
  (node->NextNode != nullptr ? node->NextNode->PreviousNode : LastNode) = node->PreviousNode;
  (node->PreviousNode != nullptr ? node->PreviousNode->NextNode : FirstNode) = node->NextNode;
  node->NextNode = nullptr;
  node->PreviousNode = nullptr;
  node->ParentNode = nullptr;
  node->Name.carryList(nullptr);
  node->Linkage = TXMLNode::TLinkage::Unlinked;
}

}  // namespace XMLParser
