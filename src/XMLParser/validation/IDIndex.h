#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "XMLParser/validation/SameNameExactly.h"

namespace XMLParser {

class TNodeList;
class TXMLAttr;

// How many entries of a list of ID attributes carry each value. Answers the
// uniqueness and IDREF questions in constant time where a walk of the list
// per attribute would make validation quadratic. An open-addressing table
// over the entries' own values: one allocation, whatever the number of IDs.
// The list (or the attributes) must outlive the index and stay unchanged
// while it is used.
class TIDIndex {
 public:
  // ids may be nil (no ID attributes).
  explicit TIDIndex(const TNodeList* ids);
  explicit TIDIndex(const std::vector<const TXMLAttr*>& ids);

  // Inline, as SlotOf: asked once or more per ID or IDREF attribute.
  int Count(const std::string& value) const { return Slots[SlotOf(value, NameBytesHash(value))].Count; }
  bool Contains(const std::string& value) const { return Count(value) > 0; }

 private:
  struct TSlot {
    const std::string* Value = nullptr;  // nil: free
    std::size_t Hash = 0;
    int Count = 0;
  };
  void Add(const std::string& value);
  // Index of the slot holding value, or of the free slot where it belongs.
  std::size_t SlotOf(const std::string& value, std::size_t hash) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const TSlot& slot = Slots[i];
      if (!slot.Value || (slot.Hash == hash && SameNameExactly(*slot.Value, value))) return i;
    }
  }

  std::vector<TSlot> Slots;  // size a power of two, at most half full
};

}  // namespace XMLParser
