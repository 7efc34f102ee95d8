#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "XMLParser/dom/NodeName.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/validation/NameTable.h"
#include "XMLParser/validation/SameNameExactly.h"

namespace XMLParser {

class TAttDef;
class TAttListDecl;

// The definitions of one attribute-list declaration by attribute name, and
// its #REQUIRED definitions in declaration order. Names are looked up
// exactly first, which is cheap and almost always hits, and without regard
// to ASCII case after that; either way the definition found is the one
// TAttListDecl::GetAtt finds. The attributes of an element mostly come in
// declaration order: a look-up told where the previous one was found tries
// the next exact name first, at the cost of one comparison.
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

  // The entry of an attribute name (nil when the name has neither a
  // definition nor a #REQUIRED one). The exact name at position next (in
  // declaration order) is tried first; next becomes the position after the
  // name found exactly.
  const TEntry* Lookup(const TNodeName& name, std::size_t& next) const {
    const std::string& text = name.str();
    if (next < NamedCount && Names(InOrder[next], text)) return &InOrder[next++].Entry;
    return LookupElsewhere(text, next);
  }
  const std::vector<TRequired>& Required() const { return RequiredDefs; }
  int RequiredSlotCount() const { return SlotCount; }

 private:
  struct TNamed {
    std::string Name;
    TEntry Entry;
    // The text of the last attribute name found to equal Name: the names of
    // a parsed tree share one text per name, so the next one is known by
    // its address (an index lives for one validation run, in which no text
    // goes away).
    mutable const std::string* Seen = nullptr;
  };
  static bool Names(const TNamed& named, const std::string& text) {
    if (named.Seen == &text) return true;
    if (!SameNameExactly(named.Name, text)) return false;
    named.Seen = &text;
    return true;
  }
  const TEntry* LookupElsewhere(const std::string& name, std::size_t& next) const;
  const TAttDef* LookupFolded(const std::string& name) const;

  // The exact names, each once, in declaration order.
  std::vector<TNamed> InOrder;
  std::size_t NamedCount = 0;     // InOrder.size(), kept for the look-ups
  TNameTable<std::size_t> Exact;  // position in InOrder
  std::unordered_map<std::string, TEntry, CaseInsensitiveHash, CaseInsensitiveEqual> Folded;
  int SlotCount = 0;
  std::vector<TRequired> RequiredDefs;
};

}  // namespace XMLParser
