#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/SysUtils.h"

namespace XMLParser {

class TAttDef;
class TAttListDecl;

// The definitions of one attribute-list declaration by attribute name, and
// its #REQUIRED definitions in declaration order. Names are looked up
// exactly first, which is cheap and almost always hits, and without regard
// to ASCII case after that; either way the result is the definition
// TAttListDecl::GetAtt finds (the first of that name).
class TAttListIndex {
 public:
  struct TEntry {
    TAttDef* Def;
    // Slot of the #REQUIRED definitions named exactly so, or -1: only an
    // attribute of exactly that name satisfies them.
    int RequiredSlot;
  };
  struct TRequired {
    TAttDef* Def;
    int Slot;
  };

  explicit TAttListIndex(const TAttListDecl& decl);

  // nullptr when the declaration has no definition of that name.
  const TEntry* Lookup(const std::string& name) const;
  const std::vector<TRequired>& Required() const { return RequiredDefs; }
  int RequiredSlotCount() const { return SlotCount; }

 private:
  std::unordered_map<std::string, TEntry> Exact;
  std::unordered_map<std::string, TEntry, CaseInsensitiveHash, CaseInsensitiveEqual> Folded;
  int SlotCount = 0;
  std::vector<TRequired> RequiredDefs;
};

}  // namespace XMLParser
