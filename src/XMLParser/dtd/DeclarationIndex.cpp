#include "XMLParser/dtd/DeclarationIndex.h"

#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/EntityDecl.h"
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
  if (!Mapped) return scan(type, name);
  TXMLNode* node = lookup(type, name);
  // A node's class, and so the kind of an entity, never changes.
  if (node != nullptr && (node->NodeType != (type & 0x7F) || !SameText(node->Name, name)))
    return scan(type, name);
  return node;
}

std::uint8_t TDeclarationIndex::typeOf(const TXMLNode& node) {
  if (node.NodeType != ENTITY_NODE) return node.NodeType;
  return IsParameterEntity(node) ? ParameterEntityType : ENTITY_NODE;
}

TXMLNode* TDeclarationIndex::scan(std::uint8_t type, const std::string& name) const {
  if (!isEntityType(type)) return List->getChild(name, type);
  TXMLNode* folded = nullptr;
  for (TXMLNode* node = List->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType != ENTITY_NODE || !SameText(node->Name, name) || typeOf(*node) != type) continue;
    if (node->Name == name) return node;
    if (folded == nullptr) folded = node;
  }
  return folded;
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
  const std::uint8_t type = typeOf(*node);
  const std::size_t hash = hashOf(type, name);
  TSlot& slot = Slots[slotOf(type, name, hash, isEntityType(type))];
  if (slot.Node != nullptr) return;
  // The copy shares the node's text: the key is the copy's.
  Texts.push_back(node->Name);
  slot = TSlot{hash, name, node, type};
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

std::size_t TDeclarationIndex::slotOf(std::uint8_t type, std::string_view name, std::size_t hash,
                                      bool exact) const {
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const TSlot& slot = Slots[at];
    if (slot.Node == nullptr) return at;
    if (slot.Hash == hash && slot.Type == type &&
        (exact ? slot.Key == name : CaseInsensitiveEqual{}(slot.Key, name)))
      return at;
  }
}

// The spellings of an entity's name in other cases share its hash, so the
// exact one and the first other one are found on one chain.
TXMLNode* TDeclarationIndex::lookup(std::uint8_t type, const std::string& name) const {
  const std::size_t hash = hashOf(type, name);
  if (isEntityType(type)) {
    if (TXMLNode* exact = Slots[slotOf(type, name, hash, true)].Node) return exact;
  }
  return Slots[slotOf(type, name, hash, false)].Node;
}

}  // namespace XMLParser
