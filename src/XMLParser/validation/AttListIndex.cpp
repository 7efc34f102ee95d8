// Validation's look-ups of attribute definitions: the index of one attribute-list
// declaration, and the attributes of one element bound to their entries.

#include "XMLParser/validation/AttListIndex.h"

#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/validation/BoundAttributes.h"

namespace XMLParser {

// GetAtt answers with the first node of the definition type whose name
// matches without regard to case, when that node is a definition. Every
// definition is #REQUIRED by its own exact name, whatever it binds.
TAttListIndex::TAttListIndex(const TAttListDecl& decl) {
  for (TXMLNode* node = decl.AttDefs->getFirst(); node; node = node->NextNode) {
    if (node->NodeType != ATT_DEF_NODE) continue;
    Folded.emplace(node->Name, TEntry{NodeAs<TAttDef>(node), -1});
  }
  for (TXMLNode* node = decl.AttDefs->getFirst(); node; node = node->NextNode) {
    const auto* def = NodeAs<TAttDef>(node);
    if (!def && node->NodeType != ATT_DEF_NODE) continue;
    std::size_t& position = Exact.Insert(node->Name, InOrder.size());
    if (position == InOrder.size())
      InOrder.push_back(TNamed{node->Name, TEntry{LookupFolded(node->Name), -1}});
    TEntry& exact = InOrder[position].Entry;
    if (!def || def->DefaultKind != dkRequired) continue;
    if (exact.RequiredSlot < 0) exact.RequiredSlot = SlotCount++;
    RequiredDefs.push_back(TRequired{def, exact.RequiredSlot});
  }
  NamedCount = InOrder.size();
}

const TAttDef* TAttListIndex::LookupFolded(const std::string& name) const {
  const auto folded = Folded.find(name);
  return folded == Folded.end() ? nullptr : folded->second.Def;
}

const TAttListIndex::TEntry* TAttListIndex::LookupElsewhere(const std::string& name,
                                                            std::size_t& next) const {
  if (const std::size_t* position = Exact.Find(name)) {
    next = *position + 1;
    return &InOrder[*position].Entry;
  }
  const auto folded = Folded.find(name);
  return folded == Folded.end() ? nullptr : &folded->second;
}

int BindAttributes(const TContainer& element, const TAttListIndex& index,
                   std::vector<const TAttListIndex::TEntry*>& entries) {
  int ids = 0;
  std::size_t next = 0;
  for (TXMLNode* attr = element.Nodes->getRoot(ATTRIBUTE_NODE); attr; attr = attr->TXMLNode::nextSibling()) {
    const TAttListIndex::TEntry* entry = index.Lookup(attr->Name, next);
    entries.push_back(entry);
    if (entry && entry->Def && entry->Def->AttType == atID) ++ids;
  }
  return ids;
}

}  // namespace XMLParser
