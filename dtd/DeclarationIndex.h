#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "dom/XMLNode.h"

namespace XMLParser {

class TNodeList;

// Finds the first node of a type and name (ASCII case ignored) in a node
// list, as TNodeList::getChild does, in constant time. Appends made through
// the index keep it current; any other change of the list's links is seen by
// its modification count and answered by one rebuild at the next look-up.
// A found node whose name or type was changed in place also triggers a
// rebuild; a node renamed in place to a name not yet looked up is found after
// the next change of the list.
class TDeclarationIndex {
public:
  explicit TDeclarationIndex(TNodeList* list);

  TXMLNode* find(std::uint8_t type, const std::string& name);
  // find, as a T (nil when the node found is not one). A node of exactly
  // class T, the common case, costs no walk of the class hierarchy.
  template <class T>
  T* findAs(std::uint8_t type, const std::string& name) {
    TXMLNode* node = find(type, name);
    if (node == nullptr) return nullptr;
    if (typeid(*node) == typeid(T)) return static_cast<T*>(node);
    return dynamic_cast<T*>(node);
  }
  // Appends node to the list (the list's own checks apply) and records it.
  void append(TXMLNode* node);

private:
  // Hashing and comparing with ASCII case folded inline: look-ups run once
  // per attribute of a document.
  struct TFoldedHash {
    std::size_t operator()(const std::string& s) const noexcept;
  };
  struct TFoldedEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept;
  };
  using TNameMap = std::unordered_map<std::string, TXMLNode*, TFoldedHash, TFoldedEqual>;

  bool isCurrent() const;
  void rebuild();
  void record(TXMLNode* node);
  TXMLNode* lookup(std::uint8_t type, const std::string& name) const;

  TNodeList* List;
  std::unordered_map<std::uint8_t, TNameMap> Entries;
  std::uint64_t SeenModifications = 0;
};

}  // namespace XMLParser
