#include "XMLParser/dtd/DeclarationIndex.h"

#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

TDeclarationIndex::TDeclarationIndex(TCountedNodeList* list) : List(list) { rebuild(); }

// Readers that find the index current read it without the lock: nothing
// changes it then, since only a change of the list or a rename (which no
// reader makes) makes it stale. A node found whose name or type was changed
// in place is answered by the list's own scan, which changes nothing.
TXMLNode* TDeclarationIndex::find(std::uint8_t type, const std::string& name) {
  if (!isCurrent()) {
    const std::lock_guard<std::mutex> guard(Lock);
    if (!isCurrent()) rebuild();
  }
  TXMLNode* node = lookup(type, name);
  if (node != nullptr && (node->NodeType != type || !SameText(node->Name, name)))
    return List->getChild(name, type);
  return node;
}

void TDeclarationIndex::append(TXMLNode* node) {
  const std::lock_guard<std::mutex> guard(Lock);
  const bool wasCurrent = isCurrent();
  List->appendChild(node);
  if (!wasCurrent) return;
  record(node);
  SeenModifications.store(List->modificationCount(), std::memory_order_release);
}

bool TDeclarationIndex::isCurrent() const {
  return SeenModifications.load(std::memory_order_acquire) == List->modificationCount() &&
         SeenRenames.load(std::memory_order_acquire) == TNodeName::Renames();
}

// The counts are stored last, so that a reader who finds them current finds
// the whole index built.
void TDeclarationIndex::rebuild() {
  const std::uint64_t renames = TNodeName::Renames();
  Entries.clear();
  for (TXMLNode* node = List->getFirst(); node != nullptr; node = node->NextNode) record(node);
  SeenRenames.store(renames, std::memory_order_release);
  SeenModifications.store(List->modificationCount(), std::memory_order_release);
}

// The earliest node of a type and name stays: later ones are never found.
void TDeclarationIndex::record(TXMLNode* node) { Entries[node->NodeType].emplace(node->Name, node); }

TXMLNode* TDeclarationIndex::lookup(std::uint8_t type, const std::string& name) const {
  const auto names = Entries.find(type);
  if (names == Entries.end()) return nullptr;
  const auto entry = names->second.find(name);
  return entry == names->second.end() ? nullptr : entry->second;
}

}  // namespace XMLParser
