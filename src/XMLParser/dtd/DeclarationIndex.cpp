#include "XMLParser/dtd/DeclarationIndex.h"

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

TDeclarationIndex::TDeclarationIndex(TNodeList* list) : List(list) { rebuild(); }

TXMLNode* TDeclarationIndex::find(std::uint8_t type, const std::string& name) {
  if (!isCurrent()) rebuild();
  TXMLNode* node = lookup(type, name);
  if (node != nullptr && (node->NodeType != type || !SameText(node->Name, name))) {
    rebuild();
    node = lookup(type, name);
  }
  return node;
}

void TDeclarationIndex::append(TXMLNode* node) {
  const bool wasCurrent = isCurrent();
  List->appendChild(node);
  if (!wasCurrent) return;
  record(node);
  SeenModifications = List->modificationCount();
}

bool TDeclarationIndex::isCurrent() const { return SeenModifications == List->modificationCount(); }

void TDeclarationIndex::rebuild() {
  Entries.clear();
  for (TXMLNode* node = List->getFirst(); node != nullptr; node = node->NextNode) record(node);
  SeenModifications = List->modificationCount();
}

// The earliest node of a type and name stays: later ones are never found.
void TDeclarationIndex::record(TXMLNode* node) { Entries[node->NodeType].emplace(node->Name, node); }

TXMLNode* TDeclarationIndex::lookup(std::uint8_t type, const std::string& name) const {
  const auto names = Entries.find(type);
  if (names == Entries.end()) return nullptr;
  const auto entry = names->second.find(name);
  return entry == names->second.end() ? nullptr : entry->second;
}

}  // namespace XMLParser
