#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

class TNodeList;

// Which nodes of a list a range visits: by kind, and optionally by name
// (ASCII case ignored, as the library's look-ups compare, or exactly).
struct TNodeFilter {
  enum TKind : std::uint8_t {
    fkAll,         // every node of the list
    fkContent,     // every node but attributes: what XML calls children
    fkElements,    // the elements
    fkAttributes,  // the attributes
  };
  enum TNameMatch : std::uint8_t { nmAny, nmIgnoreCase, nmExact };

  TKind Kind = fkAll;
  TNameMatch Match = nmAny;
  std::string Name;

  bool Accepts(const TXMLNode& node) const {
    return (Kind == fkAll && Match == nmAny) || AcceptsKindAndName(node);
  }
  bool AcceptsKindAndName(const TXMLNode& node) const;
  // The first node from node on (node included) that the filter accepts.
  const TXMLNode* Seek(const TXMLNode* node) const {
    while (node != nullptr && !Accepts(*node)) node = node->NextNode;
    return node;
  }
};

// A forward iterator over the nodes of a list that a filter accepts; it
// dereferences to Node* (TXMLNode, TXMLElement, TXMLAttr, or their const
// forms). It stays valid while its node stays in the list: inserting or
// removing other nodes does not touch it. The range's erase gives the
// iterator after the node it destroys.
// The node type a range over Node walks: TXMLNode, const when Node is.
template <class Node>
using TBaseNode = std::conditional_t<std::is_const_v<Node>, const TXMLNode, TXMLNode>;

template <class Node>
class TNodeIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Node*;
  using difference_type = std::ptrdiff_t;
  using pointer = Node* const*;
  using reference = Node*;

  TNodeIterator() = default;
  // The first node from node on that filter accepts.
  TNodeIterator(TBaseNode<Node>* node, TNodeFilter filter) : Filter(std::move(filter)) {
    Current = seek(node);
  }

  Node* operator*() const { return Current; }
  TNodeIterator& operator++() {
    Current = seek(Current->NextNode);
    return *this;
  }
  TNodeIterator operator++(int) {
    TNodeIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const TNodeIterator& a, const TNodeIterator& b) { return a.Current == b.Current; }
  friend bool operator!=(const TNodeIterator& a, const TNodeIterator& b) { return a.Current != b.Current; }

  // A non-const iterator converts to its const form.
  template <class Other, class = std::enable_if_t<std::is_convertible_v<Other*, Node*>>>
  TNodeIterator(const TNodeIterator<Other>& other) : Current(*other), Filter(other.filter()) {}
  const TNodeFilter& filter() const { return Filter; }

 private:
  Node* seek(TBaseNode<Node>* node) const {
    return static_cast<Node*>(const_cast<TBaseNode<Node>*>(Filter.Seek(node)));
  }

  Node* Current = nullptr;
  TNodeFilter Filter;
};

// Unlinks the node from list and destroys it (with everything it holds);
// EDOMException code 8 when it is not in list.
void EraseFromList(TNodeList& list, TXMLNode* node);

// The nodes of a list that a filter accepts, for range-for:
//   for (TXMLElement* item : order->elements("item")) ...
// erase(it) destroys the node at it and returns the iterator after it, so a
// loop can drop nodes as it goes:
//   for (auto it = r.begin(); it != r.end();) it = wanted(*it) ? ++it : r.erase(it);
template <class Node>
class TNodeRange {
 public:
  using iterator = TNodeIterator<Node>;
  using const_iterator = iterator;

  TNodeRange(TBaseNode<Node>* first, TNodeList* list, TNodeFilter filter)
      : First(first), List(list), Filter(std::move(filter)) {}

  iterator begin() const { return iterator(First, Filter); }
  iterator end() const { return iterator(); }
  bool empty() const { return begin() == end(); }
  // The first node of the range, or nil.
  Node* front() const { return *begin(); }

  // Not for ranges over const nodes.
  iterator erase(iterator position) {
    static_assert(!std::is_const_v<Node>, "erase needs a range over changeable nodes");
    iterator next = position;
    ++next;
    EraseFromList(*List, *position);
    return next;
  }

 private:
  TBaseNode<Node>* First;
  TNodeList* List;
  TNodeFilter Filter;
};

}  // namespace XMLParser
