#include "XMLParser/validation/BoundAttributes.h"

#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"

namespace XMLParser {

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
