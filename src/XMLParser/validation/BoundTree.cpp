/*
 * Walks the elements in document order and records for each its declarations, its kinds of content
 * and its attribute entries. The entries of all elements share one vector in which an element
 * keeps only its start, so its range ends where the next element's begins. Add must therefore
 * finish one element before the next is started.
 */
#include "XMLParser/validation/BoundTree.h"

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/validation/ElementWalk.h"

namespace XMLParser {

TBoundTree::TBoundTree(TXMLElement& root, bool subtree, TValidationContext& context) {
  for (TXMLElement* element = &root; element;) {
    TXMLNode* firstOfType1 = Add(*element, context);
    // Add has already met the first child element, so the step down needs no second search; root
    // keeps the walk inside the subtree.
    element = subtree ? NextInPreOrder(element, firstOfType1, &root) : nullptr;
  }
}

// One pass over the element's nodes, in their order. Which #REQUIRED slots
// are filled is counted on the way, so that an element that fills them all
// needs no check of them.
TXMLNode* TBoundTree::Add(TXMLElement& element, TValidationContext& context) {
  const TValidationContext::TElementDeclarations& declarations = context.DeclarationsOf(element.Name);
  const TAttListIndex* index = declarations.Attributes;
  Bound.push_back(TBoundElement{
      &element, &declarations, static_cast<std::uint32_t>(Entries.size()), 0, {}, false, false});
  TBoundElement& bound = Bound.back();
  const int requiredSlots = index ? index->RequiredSlotCount() : 0;
  TRequiredSlots* slots = requiredSlots > 0 ? &context.RequiredSlots(*index) : nullptr;
  int filled = 0;
  TXMLNode* firstOfType1 = nullptr;
  std::size_t next = 0;
  for (TXMLNode* node = element.Nodes->getFirst(); node; node = node->NextNode) {
    switch (node->NodeType) {
      case ATTRIBUTE_NODE: {
        bound.HasAttributes = true;
        const TAttListIndex::TEntry* entry = index ? index->Lookup(node->Name, next) : nullptr;
        // An undeclared attribute gets a nil entry, which keeps the entries in step with the
        // attributes.
        if (index) Entries.push_back(entry);
        const TAttDef* def = entry ? entry->Def : nullptr;
        if (def && def->AttType == atID) ++bound.IDs;
        // A slot counts once: with two required slots, two attributes that fill the same one leave
        // filled at 1, and FillsRequired stays false.
        if (slots && entry && entry->RequiredSlot >= 0 && !slots->Filled(entry->RequiredSlot)) {
          slots->Fill(entry->RequiredSlot);
          ++filled;
        }
        if (const TXMLAttr* id = context.AsIDAttribute(*node, element, def)) IDs.push_back(id);
        break;
      }
      case ELEMENT_NODE:
        bound.Kinds.Elements = true;
        if (!firstOfType1) firstOfType1 = node;
        break;
      case TEXT_NODE:
        bound.Kinds.CharacterData = true;
        break;
      case CDATA_SECTION_NODE:
        bound.Kinds.CharacterData = true;
        break;
      case PROCESSING_INSTRUCTION_NODE:
        bound.Kinds.ProcessingInstructions = true;
        break;
      case COMMENT_NODE:
        bound.Kinds.Comments = true;
        break;
      default:
        break;
    }
  }
  // Without an attribute list both are 0 and the flag is true.
  bound.FillsRequired = filled == requiredSlots;
  return firstOfType1;
}

}  // namespace XMLParser
