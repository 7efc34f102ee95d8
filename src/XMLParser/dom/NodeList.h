#pragma once

#include <cstdint>
#include <string>

#include "XMLParser/dom/NodeRange.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TXMLDocument;

// Intrusive doubly linked list of nodes. The list owns its first node and so
// the whole chain; removal unlinks without destroying.
class TNodeList : public TObject {
 public:
  // Inline, as every element the parser makes has one.
  explicit TNodeList(TXMLDocument* document) : TNodeList(document, nullptr) {}
  TNodeList(TXMLDocument* document, TXMLNode* owner) : TNodeList(document, owner, owner) {}
  // A list that holder keeps without being the parent of its nodes (the
  // lists of fragments and of attribute-list declarations): the nodes get no
  // parent, and nothing above the holder can be linked into the list.
  TNodeList(TXMLDocument* document, TXMLNode* owner, TXMLNode* holder)
      : OwnerNode(owner), Document(document), Holder(holder) {}
  ~TNodeList() override { delete FirstNode; }
  TNodeList(const TNodeList&) = delete;
  TNodeList& operator=(const TNodeList&) = delete;

  TXMLNode* getFirst() const { return FirstNode; }
  TXMLNode* getLast() const { return LastNode; }
  // The first node of that type (0: any), or nil; inline for the walks that
  // take this step once or more per node.
  TXMLNode* getRoot(std::uint8_t type) const {
    TXMLNode* node = FirstNode;
    if (type == 0) return node;
    while (node != nullptr && node->NodeType != type) node = node->NextNode;
    return node;
  }
  // The index-th (from 1) of the nodes of getRoot(type)'s type, or nil.
  virtual TXMLNode* item(int index, std::uint8_t type) const;
  // How many nodes share the first node's type.
  virtual int length() const;
  // The first node of the type and that name (ASCII case ignored), or nil.
  TXMLNode* getChild(const std::string& name, std::uint8_t type) const;
  bool hasChildNodes() const { return FirstNode != nullptr; }
  // Every refusal raises EDOMException before any link changes: a node that
  // is linked in any list (code 10), a reference or old node of another list
  // (code 8), a node linked below itself or a document (code 3), nil
  // (code 12). A node of another document joins this list's document with
  // its whole subtree.
  void appendChild(TXMLNode* node);
  // appendChild for a node just made, which no list holds and which holds
  // no nodes: none of the refusals can apply, so none is tested. Inline, as
  // the parser appends every node it makes this way.
  void appendNew(TXMLNode* node) {
    if (noteChange()) {
      // A new node's name carries no list, and an own list needs none.
      node->Linkage = TXMLNode::TLinkage::ParentsOwn;
    } else {
      attach(node, false);
    }
    splice(node, LastNode, nullptr);
    node->OwnerDocument = Document;
  }
  void insertBefore(TXMLNode* node, TXMLNode* ref);
  void insertAfter(TXMLNode* node, TXMLNode* ref);
  TXMLNode* replaceChild(TXMLNode* newNode, TXMLNode* oldNode);
  virtual TXMLNode* removeChild(TXMLNode* node);
  virtual TXMLNode* removeChild(const std::string& name, std::uint8_t type);
  // Moves every node of list to the end of this one (list needs an owner
  // node); adding nil or the list itself changes nothing.
  void addList(TNodeList* list);
  void Clear();

  // Whether node is linked in this very list.
  bool contains(const TXMLNode* node) const;
  // The node that keeps this list, or nil for a list of its own.
  TXMLNode* holder() const { return Holder; }
  // Makes holder the list's holder (and owner when it has one): for a list
  // that changes hands, whose nodes then get the new owner as parent.
  void setHolder(TXMLNode* holder);

  // Range-for over every node of the list, in order (NodeRange.h); erase
  // destroys the node at the iterator and returns the iterator after it.
  TNodeIterator<TXMLNode> begin() { return {FirstNode, TNodeFilter{}}; }
  TNodeIterator<TXMLNode> end() { return {}; }
  TNodeIterator<const TXMLNode> begin() const { return {FirstNode, TNodeFilter{}}; }
  TNodeIterator<const TXMLNode> end() const { return {}; }
  TNodeIterator<TXMLNode> erase(TNodeIterator<TXMLNode> position) {
    return TNodeRange<TXMLNode>(FirstNode, this, TNodeFilter{}).erase(position);
  }

  TXMLNode* FirstNode = nullptr;
  TXMLNode* LastNode = nullptr;
  TXMLNode* OwnerNode;
  TXMLDocument* Document;

 protected:
  // Called before every change of the list's links (subclasses count the
  // changes); answers whether the list is its owner node's own list (its
  // heldNodes()), whose nodes need not carry it.
  virtual bool noteChange();

 private:
  friend class TNamedNodeMap;
  friend class TXMLElement;
  friend void EraseFromList(TNodeList& list, TXMLNode* node);
  void unlink(TXMLNode* node);
  // Records in node that it is linked here; for a list that is not its
  // owner's own, the node's name carries the list (which may raise
  // std::bad_alloc, before anything changed).
  void attach(TXMLNode* node, bool ownersOwn);
  // Whether this list is its owner node's own (its heldNodes()).
  bool ownersOwn() const;
  // Links node between previous and following (either nil at an end),
  // already attached.
  void splice(TXMLNode* node, TXMLNode* previous, TXMLNode* following) {
    node->PreviousNode = previous;
    node->NextNode = following;
    (previous != nullptr ? previous->NextNode : FirstNode) = node;
    (following != nullptr ? following->PreviousNode : LastNode) = node;
    node->ParentNode = OwnerNode;
  }
  // Gives a node just linked, and its subtree, the list's document.
  void adopt(TXMLNode* node) const;
  void link(TXMLNode* node, TXMLNode* previous, TXMLNode* following);
  // Hands the whole chain to the caller and leaves the list empty; for a
  // destruction that walks the tree without recursing.
  TXMLNode* releaseChain() {
    TXMLNode* chain = FirstNode;
    FirstNode = nullptr;
    LastNode = nullptr;
    noteChange();
    return chain;
  }

  TXMLNode* Holder;
};

}  // namespace XMLParser
