#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

class TCountedNodeList;

// Finds the first node of a type and name (ASCII case ignored) in a node
// list, as TNodeList::getChild does, in constant time. Entities are the
// exception: general and parameter entities are two name spaces (a
// parameter entity is found by ParameterEntityType), and an entity's name
// is found exactly before it is found by its letters in another case. Appends made through
// the index keep it current; any other change of the list's links is seen by
// its modification count, and any rename (setName or an assignment to a
// node's Name) by the count of renames; either is answered by one rebuild at
// the next look-up. Look-ups may run on several threads at once: the
// rebuild they may do is made under a lock, and none reads a half-built
// index. A short list (most attribute lists) is scanned instead: its table
// would cost more to build than it saves.
class TDeclarationIndex {
 public:
  explicit TDeclarationIndex(TCountedNodeList* list);

  // The type that parameter-entity declarations are found by.
  static constexpr std::uint8_t ParameterEntityType = 0x80 | ENTITY_NODE;

  TXMLNode* find(std::uint8_t type, const std::string& name);
  // find, as a T (nil when the node found is not one).
  template <class T>
  T* findAs(std::uint8_t type, const std::string& name) {
    return NodeAs<T>(find(type, name));
  }
  // Appends node to the list (the list's own checks apply) and records it.
  void append(TXMLNode* node);

 private:
  // A slot of the open-addressed table (empty while Node is nil). Its key
  // is a text held in Texts, so that it stays valid until the next rebuild
  // whatever becomes of the node.
  struct TSlot {
    std::size_t Hash = 0;
    std::string_view Key;
    TXMLNode* Node = nullptr;
    std::uint8_t Type = 0;
  };
  static constexpr std::size_t ScanLimit = 8;

  static std::size_t hashOf(std::uint8_t type, std::string_view name);
  // The type a node is found by.
  static std::uint8_t typeOf(const TXMLNode& node);
  static bool isEntityType(std::uint8_t type) { return (type & 0x7F) == ENTITY_NODE; }
  // The node of the list that find answers, found by walking the list.
  TXMLNode* scan(std::uint8_t type, const std::string& name) const;
  bool isCurrent() const;
  void rebuild();
  void mapAll();
  void record(TXMLNode* node);
  void grow();
  // The slot of that type and name (compared exactly when exact), or the
  // empty slot where it would go.
  std::size_t slotOf(std::uint8_t type, std::string_view name, std::size_t hash, bool exact) const;
  TXMLNode* lookup(std::uint8_t type, const std::string& name) const;

  TCountedNodeList* List;
  // Built only once the list is longer than ScanLimit; a power of two in
  // size, at most two thirds full.
  std::vector<TSlot> Slots;
  // The names of the nodes recorded, shared with them (in recording order).
  std::vector<TNodeName> Texts;
  std::size_t Size = 0;
  bool Mapped = false;
  std::atomic<std::uint64_t> SeenModifications{0};
  std::atomic<std::uint64_t> SeenRenames{0};
  std::mutex Lock;
};

}  // namespace XMLParser
