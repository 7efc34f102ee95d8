/*
 * Walks the elements from root in pre-order and gathers copies of the attributes whose type is ID.
 * The declarations are fetched once per element and reused for each of its attributes. The caller
 * owns the returned list, which may be empty but is not null.
 */
#include "validation/IDAttributes.h"

#include <memory>

#include "dom/Attr.h"
#include "dom/Element.h"
#include "dom/NodeTypes.h"
#include "dtd/DeclCodes.h"
#include "validation/ElementWalk.h"
#include "validation/NodeCast.h"
#include "validation/ValidationContext.h"

namespace XMLParser {

namespace {

void AppendCopy(const TXMLAttr& attribute, TNodeList& list) {
  // The pointer owns the copy until appendChild has returned, so an exception there frees it;
  // release then leaves it to the list.
  std::unique_ptr<TXMLNode> copy(attribute.cloneNode());
  list.appendChild(copy.get());
  copy.release();
}

}  // namespace

TNodeList* CollectIDAttributes(const TXMLElement& root, TValidationContext& context) {
  auto* top = const_cast<TXMLElement*>(&root);
  auto list = std::make_unique<TNodeList>(root.OwnerDocument, top);
  for (TXMLElement* element = top; element; element = NextInPreOrder(element, top)) {
    const TValidationContext::TElementDeclarations& declarations = context.DeclarationsOf(element->Name);
    for (TXMLNode* node = element->Nodes->getRoot(ATTRIBUTE_NODE); node; node = node->TXMLNode::nextSibling()) {
      const auto* attribute = NodeAs<const TXMLAttr>(node);
      if (attribute && context.AttributeType(*attribute, *element, declarations) == atID)
        AppendCopy(*attribute, *list);
    }
  }
  return list.release();
}

}  // namespace XMLParser
