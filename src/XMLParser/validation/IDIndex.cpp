/*
 * Builds the table in one go: the IDs are counted first, so the slots never have to grow while
 * values are added.
 */
#include "XMLParser/validation/IDIndex.h"

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

namespace {

// At most half full with entries values.
std::size_t TableSize(std::size_t entries) {
  // Three entries give 8 slots and none gives 1, so a free slot always remains to end the probing
  // in SlotOf.
  std::size_t size = 1;
  while (size < 2 * entries) size *= 2;
  return size;
}

std::size_t Length(const TNodeList* ids) {
  std::size_t entries = 0;
  for (const TXMLNode* node = ids ? ids->getFirst() : nullptr; node; node = node->NextNode) ++entries;
  return entries;
}

}  // namespace

TIDIndex::TIDIndex(const TNodeList* ids) : Slots(TableSize(Length(ids))) {
  for (const TXMLNode* node = ids ? ids->getFirst() : nullptr; node; node = node->NextNode) Add(node->Value);
}

TIDIndex::TIDIndex(const std::vector<const TXMLAttr*>& ids) : Slots(TableSize(ids.size())) {
  for (const TXMLAttr* attribute : ids) Add(attribute->Value);
}

void TIDIndex::Add(const std::string& value) {
  const std::size_t hash = NameBytesHash(value);
  TSlot& slot = Slots[SlotOf(value, hash)];
  // The slot points at the first entry's own string; a duplicate only raises Count.
  if (!slot.Value) slot = TSlot{&value, hash, 0};
  ++slot.Count;
}

}  // namespace XMLParser
