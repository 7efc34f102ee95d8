#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/validation/NameTable.h"

namespace XMLParser {

class TAttDef;
class TAttListDecl;

// The definitions of one attribute-list declaration by attribute name, and
// its #REQUIRED definitions in declaration order. Names are looked up
// exactly first, which is cheap and almost always hits, and without regard
// to ASCII case after that; either way the definition found is the one
// TAttListDecl::GetAtt finds.
class TAttListIndex {
 public:
  struct TEntry {
    // What GetAtt finds for the name (nil: nothing).
    const TAttDef* Def;
    // Slot of the #REQUIRED definitions named exactly so, or -1: only an
    // attribute of exactly that name satisfies them.
    int RequiredSlot;
  };
  struct TRequired {
    const TAttDef* Def;
    int Slot;
  };

  explicit TAttListIndex(const TAttListDecl& decl);

  // nil when the name has neither a definition nor a #REQUIRED one.
  const TEntry* Lookup(const std::string& name) const;
  const TAttDef* Definition(const std::string& name) const {
    const TEntry* entry = Lookup(name);
    return entry ? entry->Def : nullptr;
  }
  // Whether some name finds a definition of type ID.
  bool DeclaresID() const { return IDs; }
  const std::vector<TRequired>& Required() const { return RequiredDefs; }
  int RequiredSlotCount() const { return SlotCount; }

 private:
  TNameTable<TEntry> Exact;
  std::unordered_map<std::string, TEntry, CaseInsensitiveHash, CaseInsensitiveEqual> Folded;
  int SlotCount = 0;
  bool IDs = false;
  std::vector<TRequired> RequiredDefs;
};

}  // namespace XMLParser
