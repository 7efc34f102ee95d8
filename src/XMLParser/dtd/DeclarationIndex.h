#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

class TCountedNodeList;

// Finds the first node of a type and name (ASCII case ignored) in a node
// list, as TNodeList::getChild does, in constant time. Appends made through
// the index keep it current; any other change of the list's links is seen by
// its modification count, and any rename (setName or an assignment to a
// node's Name) by the count of renames; either is answered by one rebuild at
// the next look-up. Look-ups may run on several threads at once: the
// rebuild they may do is made under a lock, and none reads a half-built
// index. A short list (most attribute lists) is scanned instead: its maps
// would cost more to build than they save.
class TDeclarationIndex {
 public:
  explicit TDeclarationIndex(TCountedNodeList* list);

  TXMLNode* find(std::uint8_t type, const std::string& name);
  // find, as a T (nil when the node found is not one).
  template <class T>
  T* findAs(std::uint8_t type, const std::string& name) {
    return NodeAs<T>(find(type, name));
  }
  // Appends node to the list (the list's own checks apply) and records it.
  void append(TXMLNode* node);

 private:
  // An entry holds the text of its node's name, so that its key stays valid
  // until the next rebuild whatever becomes of the node.
  struct TEntry {
    explicit TEntry(TXMLNode* node) : Text(node->Name), Node(node) {}
    TNodeName Text;
    TXMLNode* Node;
  };
  using TNameMap = std::unordered_map<std::string_view, TEntry, CaseInsensitiveHash, CaseInsensitiveEqual>;
  struct TTypeMap {
    std::uint8_t Type;
    TNameMap Names;
  };
  static constexpr std::size_t ScanLimit = 8;

  bool isCurrent() const;
  void rebuild();
  void mapAll();
  void record(TXMLNode* node);
  TNameMap* namesOf(std::uint8_t type);
  TXMLNode* lookup(std::uint8_t type, const std::string& name) const;

  TCountedNodeList* List;
  // One map per node type (a handful of types at most), built only once the
  // list is longer than ScanLimit.
  std::vector<TTypeMap> Entries;
  std::size_t Size = 0;
  bool Mapped = false;
  std::atomic<std::uint64_t> SeenModifications{0};
  std::atomic<std::uint64_t> SeenRenames{0};
  std::mutex Lock;
};

}  // namespace XMLParser
