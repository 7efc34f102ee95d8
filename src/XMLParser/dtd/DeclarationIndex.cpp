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
  if (!Mapped) return List->getChild(name, type);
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
  if (Mapped) {
    record(node);
  } else if (++Size > ScanLimit) {
    mapAll();
  }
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
  Size = 0;
  for (TXMLNode* node = List->getFirst(); node != nullptr; node = node->NextNode) ++Size;
  Mapped = false;
  Entries.clear();
  if (Size > ScanLimit) mapAll();
  SeenRenames.store(renames, std::memory_order_release);
  SeenModifications.store(List->modificationCount(), std::memory_order_release);
}

void TDeclarationIndex::mapAll() {
  Mapped = true;
  for (TXMLNode* node = List->getFirst(); node != nullptr; node = node->NextNode) record(node);
}

// The earliest node of a type and name stays: later ones are never found.
void TDeclarationIndex::record(TXMLNode* node) {
  // The copy shares the node's text: the key is the entry's own.
  namesOf(node->NodeType)->try_emplace(node->Name.str(), node);
}

TDeclarationIndex::TNameMap* TDeclarationIndex::namesOf(std::uint8_t type) {
  for (TTypeMap& entry : Entries) {
    if (entry.Type == type) return &entry.Names;
  }
  return &Entries.emplace_back(TTypeMap{type, {}}).Names;
}

TXMLNode* TDeclarationIndex::lookup(std::uint8_t type, const std::string& name) const {
  for (const TTypeMap& entry : Entries) {
    if (entry.Type != type) continue;
    const auto found = entry.Names.find(name);
    return found == entry.Names.end() ? nullptr : found->second.Node;
  }
  return nullptr;
}

}  // namespace XMLParser
