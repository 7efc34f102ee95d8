#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "XMLParser/validation/AttListIndex.h"

namespace XMLParser {

class TContainer;

// Which #REQUIRED slots of an attribute-list index the attributes of one
// element fill. Kept from element to element: clearing it for the next one
// costs nothing however many slots there are.
class TRequiredSlots {
 public:
  void Clear(std::size_t slotCount) {
    if (Marks.size() < slotCount) Marks.resize(slotCount, 0);
    if (++Generation == 0) {
      std::fill(Marks.begin(), Marks.end(), 0);
      Generation = 1;
    }
  }
  void Fill(int slot) { Marks[slot] = Generation; }
  bool Filled(int slot) const { return Marks[slot] == Generation; }

 private:
  std::vector<std::uint32_t> Marks;  // filled in the current generation
  std::uint32_t Generation = 0;
};

// The attributes of one element looked up once in one attribute-list index:
// the entry each found (nil when undeclared), in the element's order, and
// how many of them are declared as ID. A view of entries held elsewhere.
class TBoundAttributes {
 public:
  using TEntry = TAttListIndex::TEntry;

  // fillsRequired: known to fill every #REQUIRED slot of the index.
  TBoundAttributes(const TEntry* const* entries, std::size_t count, int ids, bool fillsRequired = false)
      : Entries(entries), EntryCount(count), IDs(ids), FillsRequired(fillsRequired) {}

  std::size_t Count() const { return EntryCount; }
  // The definition of the attribute at position (nil: undeclared).
  const TAttDef* Definition(std::size_t position) const {
    const TEntry* entry = Entries[position];
    return entry ? entry->Def : nullptr;
  }
  int IDCount() const { return IDs; }
  bool FillsEveryRequired() const { return FillsRequired; }
  // slots (cleared for the index) gets the #REQUIRED slots that the
  // attributes fill.
  void FillRequired(TRequiredSlots& slots) const {
    for (std::size_t i = 0; i < EntryCount; ++i) {
      if (Entries[i] && Entries[i]->RequiredSlot >= 0) slots.Fill(Entries[i]->RequiredSlot);
    }
  }

 private:
  const TEntry* const* Entries;
  std::size_t EntryCount;
  int IDs;
  bool FillsRequired;
};

// The entries of element's attributes in index, appended to entries in the
// element's order; answers how many of them are declared as ID.
int BindAttributes(const TContainer& element, const TAttListIndex& index,
                   std::vector<const TAttListIndex::TEntry*>& entries);

}  // namespace XMLParser
