#include "validation/AttListIndex.h"

#include "dtd/AttDef.h"
#include "dtd/AttListDecl.h"
#include "dtd/DeclCodes.h"

namespace XMLParser {

TAttListIndex::TAttListIndex(const TAttListDecl& decl) {
  for (TXMLNode* node = decl.AttDefs->getFirst(); node; node = node->NextNode) {
    auto* def = dynamic_cast<TAttDef*>(node);
    if (!def) continue;
    ByName.emplace(def->Name, def);
    if (def->DefaultKind == dkRequired) RequiredDefs.push_back(def);
  }
}

TAttDef* TAttListIndex::Find(const std::string& name) const {
  const auto found = ByName.find(name);
  return found == ByName.end() ? nullptr : found->second;
}

}  // namespace XMLParser
