#include "validation/BoundAttributes.h"

#include "dom/Container.h"
#include "dom/NodeTypes.h"
#include "dtd/AttDef.h"
#include "dtd/DeclCodes.h"

namespace XMLParser {

// The buffers are kept from element to element, so binding allocates only
// when an element has more attributes than any before it.
void TBoundAttributes::Bind(const TContainer& element, const TAttListIndex& index) {
  Element = &element;
  Index = &index;
  EntryList.clear();
  Present.assign(index.RequiredSlotCount(), 0);
  IDs = 0;
  for (TXMLNode* attr = element.Nodes->getRoot(ATTRIBUTE_NODE); attr; attr = attr->nextSibling()) {
    const TAttListIndex::TEntry* entry = index.Lookup(attr->Name);
    EntryList.push_back(entry);
    if (!entry) continue;
    if (entry->RequiredSlot >= 0) Present[entry->RequiredSlot] = 1;
    if (entry->Def->AttType == atID) ++IDs;
  }
}

}  // namespace XMLParser
