#include "XMLParser/validation/IDIndex.h"

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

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

}  // namespace XMLParser
