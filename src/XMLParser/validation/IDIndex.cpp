#include "XMLParser/validation/IDIndex.h"

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/validation/SameNameExactly.h"

namespace XMLParser {

namespace {

std::size_t TableSize(const TNodeList* ids) {
  std::size_t entries = 0;
  for (const TXMLNode* node = ids ? ids->getFirst() : nullptr; node; node = node->NextNode) ++entries;
  std::size_t size = 1;
  while (size < 2 * entries) size *= 2;
  return size;
}

}  // namespace

TIDIndex::TIDIndex(const TNodeList* ids) : Slots(TableSize(ids)) {
  for (const TXMLNode* node = ids ? ids->getFirst() : nullptr; node; node = node->NextNode) {
    const std::size_t hash = NameBytesHash(node->Value);
    TSlot& slot = Slots[SlotOf(node->Value, hash)];
    if (!slot.Value) slot = TSlot{&node->Value, hash, 0};
    ++slot.Count;
  }
}

std::size_t TIDIndex::SlotOf(const std::string& value, std::size_t hash) const {
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const TSlot& slot = Slots[i];
    if (!slot.Value || (slot.Hash == hash && SameNameExactly(*slot.Value, value))) return i;
  }
}

int TIDIndex::Count(const std::string& value) const {
  return Slots[SlotOf(value, NameBytesHash(value))].Count;
}

}  // namespace XMLParser
