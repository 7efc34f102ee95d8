#include "XMLParser/dtd/DeclarationIndex.h"

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

TDeclarationIndex::TDeclarationIndex(TNodeList* list) : List(list) { rebuild(); }

TXMLNode* TDeclarationIndex::find(std::uint8_t type, const std::string& name) {
  const std::lock_guard<std::mutex> guard(Lock);
  return findCurrent(type, name);
}

TXMLNode* TDeclarationIndex::findCurrent(std::uint8_t type, const std::string& name) {
  if (!isCurrent()) rebuild();
  TXMLNode* node = lookup(type, name);
  if (node != nullptr && (node->NodeType != type || !SameText(node->Name, name))) {
    rebuild();
    node = lookup(type, name);
  }
  return node;
}

void TDeclarationIndex::append(TXMLNode* node) {
  const std::lock_guard<std::mutex> guard(Lock);
  const bool wasCurrent = isCurrent();
  List->appendChild(node);
  if (!wasCurrent) return;
  record(node);
  SeenModifications = List->modificationCount();
}

bool TDeclarationIndex::isCurrent() const {
  return SeenModifications == List->modificationCount() && SeenRenames == TNodeName::Renames();
}

void TDeclarationIndex::rebuild() {
  SeenRenames = TNodeName::Renames();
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
