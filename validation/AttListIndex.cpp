/*
 * Fills an exact and a case-insensitive map in one pass over the declaration, so that Lookup needs
 * no walk.
 */
#include "validation/AttListIndex.h"

#include "dtd/AttDef.h"
#include "dtd/AttListDecl.h"
#include "dtd/DeclCodes.h"

namespace XMLParser {

TAttListIndex::TAttListIndex(const TAttListDecl& decl) {
  for (TXMLNode* node = decl.AttDefs->getFirst(); node; node = node->NextNode) {
    auto* def = dynamic_cast<TAttDef*>(node);
    if (!def) continue;
    // emplace keeps an existing entry: if Id is declared before ID, both spellings bind to the
    // definition of Id.
    TAttDef* binding = Folded.emplace(def->Name, TEntry{def, -1}).first->second.Def;
    TEntry& exact = Exact.emplace(def->Name, TEntry{binding, -1}).first->second;
    if (def->DefaultKind != dkRequired) continue;
    // Repeated definitions of one spelling share a slot, yet each is listed in RequiredDefs.
    if (exact.RequiredSlot < 0) exact.RequiredSlot = SlotCount++;
    RequiredDefs.push_back(TRequired{def, exact.RequiredSlot});
  }
}

const TAttListIndex::TEntry* TAttListIndex::Lookup(const std::string& name) const {
  const auto exact = Exact.find(name);
  if (exact != Exact.end()) return &exact->second;
  const auto folded = Folded.find(name);
  return folded == Folded.end() ? nullptr : &folded->second;
}

}  // namespace XMLParser
