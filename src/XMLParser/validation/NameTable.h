#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "XMLParser/validation/SameNameExactly.h"

namespace XMLParser {

// Values by exact name, for the tables that validation consults once or
// twice per node of the document. Such tables mostly hold a handful of
// short names (the element types of a DTD, the attributes of one element
// type); while they are few, a name is placed by its length and its first
// and last letters alone, which is cheaper to compute than a hash of every
// byte and rarely shared; beyond a handful every byte is hashed. Values
// keep their address for the table's lifetime.
template <class Value>
class TNameTable {
 public:
  // nil when the name has no entry.
  const Value* Find(const std::string& name) const {
    if (Slots.empty()) return nullptr;
    const TSlot& slot = Slots[SlotOf(name, Hash(name))];
    return slot.Entry ? &slot.Entry->second : nullptr;
  }

  // The entry of name, made from value when there is none yet.
  Value& Insert(const std::string& name, Value value) {
    if (const Value* known = Find(name)) return const_cast<Value&>(*known);
    Entries.emplace_back(name, std::move(value));
    TEntry& entry = Entries.back();
    if ((!EveryByte && Entries.size() > kFewNames) || 2 * Entries.size() > Slots.size()) {
      Rehash();
    } else {
      const std::size_t hash = Hash(entry.first);
      Slots[SlotOf(entry.first, hash)] = TSlot{&entry, hash};
    }
    return entry.second;
  }

 private:
  using TEntry = std::pair<std::string, Value>;
  struct TSlot {
    TEntry* Entry = nullptr;  // nil: free
    std::size_t Hash = 0;
  };
  static constexpr std::size_t kFewNames = 8;

  std::size_t Hash(const std::string& name) const {
    return EveryByte ? NameBytesHash(name) : ShapeHash(name);
  }

  static std::size_t ShapeHash(const std::string& name) {
    if (name.empty()) return 0;
    const std::uint64_t shape = static_cast<std::uint64_t>(name.size()) << 16 ^
                                static_cast<unsigned char>(name.front()) << 8 ^
                                static_cast<unsigned char>(name.back());
    return static_cast<std::size_t>((shape * 0x9E3779B97F4A7C15ull) >> 32);
  }

  // The slot holding name, or the free one where it belongs.
  std::size_t SlotOf(const std::string& name, std::size_t hash) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const TSlot& slot = Slots[i];
      if (!slot.Entry || (slot.Hash == hash && SameNameExactly(slot.Entry->first, name))) return i;
    }
  }

  // At most a quarter full after, so that probes stay short and always end.
  void Rehash() {
    EveryByte = Entries.size() > kFewNames;
    std::size_t size = 16;
    while (size < 4 * Entries.size()) size *= 2;
    Slots.assign(size, TSlot{});
    for (TEntry& entry : Entries) {
      const std::size_t hash = Hash(entry.first);
      Slots[SlotOf(entry.first, hash)] = TSlot{&entry, hash};
    }
  }

  std::deque<TEntry> Entries;
  std::vector<TSlot> Slots;  // size a power of two
  bool EveryByte = false;
};

}  // namespace XMLParser
