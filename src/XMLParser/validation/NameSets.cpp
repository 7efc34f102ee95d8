#include "XMLParser/validation/NameSets.h"

#include <vector>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"

namespace XMLParser {

TExactNames NamesOfType(const TNodeList* list, std::uint8_t type) {
  TExactNames names;
  for (const TXMLNode* node = list ? list->getFirst() : nullptr; node; node = node->NextNode) {
    if (type == ANY_NODE || node->NodeType == type) names.insert(node->Name);
  }
  return names;
}

TExactNames UnparsedEntityNames(const TDocumentType* documentType) {
  TExactNames names;
  if (!documentType) return names;
  for (TXMLNode* node = documentType->GetContentList()->getRoot(ENTITY_NODE); node;
       node = node->nextSibling()) {
    const auto* entity = dynamic_cast<const TGEntityDecl*>(node);
    if (entity && entity->Unparsed) names.insert(entity->Name);
  }
  return names;
}

// A child with a name is a leaf (or matches by its name); a child without
// one is a group that is searched in turn. Walked with an explicit stack so
// that deep nesting costs no call depth.
TFoldedNames ModelElementNames(const TContentModel& model) {
  TFoldedNames names;
  std::vector<const TContentModel*> groups{&model};
  while (!groups.empty()) {
    const TContentModel* group = groups.back();
    groups.pop_back();
    for (const TXMLNode* child = group->Elements->getFirst(); child; child = child->NextNode) {
      if (!child->Name.empty()) {
        names.Add(child->Name);
      } else if (const auto* nested = dynamic_cast<const TContentModel*>(child)) {
        groups.push_back(nested);
      }
    }
  }
  return names;
}

}  // namespace XMLParser
