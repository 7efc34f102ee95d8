#pragma once

#include <cstddef>
#include <vector>

#include "XMLParser/validation/AttListIndex.h"

namespace XMLParser {

class TContainer;

// The attributes of one element looked up once in one attribute-list index:
// the entry each found (nil when undeclared), in the element's order, and
// how many of them are declared as ID. A view of entries held elsewhere.
class TBoundAttributes {
 public:
  using TEntry = TAttListIndex::TEntry;

  TBoundAttributes(const TEntry* const* entries, std::size_t count, int ids)
      : Entries(entries), EntryCount(count), IDs(ids) {}

  std::size_t Count() const { return EntryCount; }
  // The definition of the attribute at position (nil: undeclared).
  const TAttDef* Definition(std::size_t position) const {
    const TEntry* entry = Entries[position];
    return entry ? entry->Def : nullptr;
  }
  int IDCount() const { return IDs; }
  // present (one flag per #REQUIRED slot of the index, cleared) gets the
  // slots that the attributes fill.
  void MarkRequired(std::vector<char>& present) const {
    for (std::size_t i = 0; i < EntryCount; ++i) {
      if (Entries[i] && Entries[i]->RequiredSlot >= 0) present[Entries[i]->RequiredSlot] = 1;
    }
  }

 private:
  const TEntry* const* Entries;
  std::size_t EntryCount;
  int IDs;
};

// The entries of element's attributes in index, appended to entries in the
// element's order; answers how many of them are declared as ID.
int BindAttributes(const TContainer& element, const TAttListIndex& index,
                   std::vector<const TAttListIndex::TEntry*>& entries);

}  // namespace XMLParser
