#include "XMLParser/validation/IDAttributes.h"

#include <memory>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/validation/ElementWalk.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

namespace {

void AppendCopy(const TXMLAttr& attribute, TNodeList& list) {
  HandOver(std::unique_ptr<TXMLNode>(attribute.cloneNode()), &TNodeList::appendChild, &list);
}

}  // namespace

TNodeList* CollectIDAttributes(const TXMLElement& root, TValidationContext& context) {
  auto* top = const_cast<TXMLElement*>(&root);
  auto list = std::make_unique<TNodeList>(root.OwnerDocument, top);
  for (TXMLElement* element = top; element; element = NextInPreOrder(element, top)) {
    TXMLNode* first = element->Nodes->getRoot(ATTRIBUTE_NODE);
    if (!first) continue;
    const TValidationContext::TElementDeclarations& declarations = context.DeclarationsOf(element->Name);
    for (TXMLNode* node = first; node; node = node->TXMLNode::nextSibling()) {
      const auto* attribute = NodeAs<const TXMLAttr>(node);
      if (attribute && context.IsIDAttribute(*attribute, *element, declarations))
        AppendCopy(*attribute, *list);
    }
  }
  return list.release();
}

}  // namespace XMLParser
