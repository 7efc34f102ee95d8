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

std::size_t TDeclarationIndex::hashOf(std::uint8_t type, std::string_view name) {
  return CaseInsensitiveHash{}(name) ^ (std::size_t{type} * 0x9E3779B97F4A7C15u);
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
  Slots.clear();
  Texts.clear();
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
  if ((Texts.size() + 1) * 3 > Slots.size() * 2) grow();
  const std::string_view name = node->Name.str();
  const std::size_t hash = hashOf(node->NodeType, name);
  TSlot& slot = Slots[slotOf(node->NodeType, name, hash)];
  if (slot.Node != nullptr) return;
  // The copy shares the node's text: the key is the copy's.
  Texts.push_back(node->Name);
  slot = TSlot{hash, name, node, node->NodeType};
}

// Doubles the table (each key is there once, so the order of reinsertion
// does not matter).
void TDeclarationIndex::grow() {
  std::vector<TSlot> old(Slots.empty() ? 32 : Slots.size() * 2);
  old.swap(Slots);
  const std::size_t mask = Slots.size() - 1;
  for (TSlot& slot : old) {
    if (slot.Node == nullptr) continue;
    std::size_t at = slot.Hash & mask;
    while (Slots[at].Node != nullptr) at = (at + 1) & mask;
    Slots[at] = slot;
  }
}

std::size_t TDeclarationIndex::slotOf(std::uint8_t type, std::string_view name, std::size_t hash) const {
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const TSlot& slot = Slots[at];
    if (slot.Node == nullptr) return at;
    if (slot.Hash == hash && slot.Type == type && CaseInsensitiveEqual{}(slot.Key, name)) return at;
  }
}

TXMLNode* TDeclarationIndex::lookup(std::uint8_t type, const std::string& name) const {
  return Slots[slotOf(type, name, hashOf(type, name))].Node;
}

}  // namespace XMLParser
