// Validation's look-ups of attribute definitions: the index of one attribute-list
// declaration, and the attributes of one element bound to their definitions.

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
    const TAttDef* def = Folded.emplace(node->Name, TEntry{NodeAs<TAttDef>(node), -1}).first->second.Def;
    IDs = IDs || (def && def->AttType == atID);
  }
  for (TXMLNode* node = decl.AttDefs->getFirst(); node; node = node->NextNode) {
    const auto* def = NodeAs<TAttDef>(node);
    if (!def && node->NodeType != ATT_DEF_NODE) continue;
    const auto folded = Folded.find(node->Name);
    TEntry& exact =
        Exact.Insert(node->Name, TEntry{folded == Folded.end() ? nullptr : folded->second.Def, -1});
    if (!def || def->DefaultKind != dkRequired) continue;
    if (exact.RequiredSlot < 0) exact.RequiredSlot = SlotCount++;
    RequiredDefs.push_back(TRequired{def, exact.RequiredSlot});
  }
}

const TAttListIndex::TEntry* TAttListIndex::Lookup(const std::string& name) const {
  if (const TEntry* exact = Exact.Find(name)) return exact;
  const auto folded = Folded.find(name);
  return folded == Folded.end() ? nullptr : &folded->second;
}

// The buffers are kept from element to element, so binding allocates only
// when an element has more attributes than any before it.
void TBoundAttributes::Bind(const TContainer& element, const TAttListIndex& index) {
  Element = &element;
  Index = &index;
  DefinitionList.clear();
  Present.assign(index.RequiredSlotCount(), 0);
  IDs = 0;
  for (TXMLNode* attr = element.Nodes->getRoot(ATTRIBUTE_NODE); attr; attr = attr->TXMLNode::nextSibling()) {
    const TAttListIndex::TEntry* entry = index.Lookup(attr->Name);
    DefinitionList.push_back(entry ? entry->Def : nullptr);
    if (!entry) continue;
    if (entry->RequiredSlot >= 0) Present[entry->RequiredSlot] = 1;
    if (entry->Def && entry->Def->AttType == atID) ++IDs;
  }
}

}  // namespace XMLParser
