/*
 * Walks the elements from the root down in document order and reports attribute values that hold a
 * colon although their declared type makes them name something. The walk keeps its own stack, so
 * deep nesting costs no call depth, and each element's attributes are checked before its children
 * are visited.
 */
#include "XMLParser/validation/NamespaceValidity.h"

#include <cstdint>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

namespace {

bool NamesThings(std::uint8_t type) {
  return type == atID || type == atIDREF || type == atIDREFS || type == atENTITY || type == atENTITIES ||
         type == atNOTATION;
}

void CheckValues(const TXMLElement& element, const TValidationContext& context) {
  for (TXMLNode* node = element.Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    auto* attr = node->NodeType == ATTRIBUTE_NODE ? dynamic_cast<TXMLAttr*>(node) : nullptr;
    if (attr == nullptr || attr->Value.find(':') == std::string::npos || !NamesThings(attr->GetAttrType()))
      continue;
    // One finding per attribute, even when an IDREFS value lists several names with colons.
    context.Report(
        Format("[Element: \"%s\" Attribute: \"%s\" Value: \"%s\"]: A value that names an ID, an entity "
               "or a notation holds a colon.",
               element.Name.str(), attr->Name.str(), attr->Value),
        attr);
  }
}

}  // namespace

void ValidateNamespaceValues(TXMLElement& root) {
  const TValidationContext context(root);
  if (!context.Active()) return;
  UntilStopped([&] {
    std::vector<const TXMLElement*> pending{&root};
    while (!pending.empty()) {
      const TXMLElement* element = pending.back();
      pending.pop_back();
      CheckValues(*element, context);
      std::vector<const TXMLElement*> children;
      for (TXMLElement* child = element->getFirstChild(); child != nullptr; child = child->nextSibling())
        children.push_back(child);
      // Pushed in reverse so that the first child is popped next: children a, b go in as b, a, and
      // a's whole subtree is done before b.
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
  });
}

}  // namespace XMLParser
