#include "dtd/DeclarationIndex.h"

#include "dom/NodeList.h"
#include "dom/XMLNode.h"
#include "framework/SysUtils.h"

namespace XMLParser {

TDeclarationIndex::TDeclarationIndex(TNodeList* list) : List(list) { rebuild(); }

TXMLNode* TDeclarationIndex::find(std::uint8_t type, const std::string& name) {
  if (!isCurrent()) rebuild();
  TXMLNode* node = lookup(type, name);
  if (node != nullptr && (node->NodeType != type || !TFoldedEqual()(node->Name, name))) {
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

// FNV-1a over the folded bytes.
std::size_t TDeclarationIndex::TFoldedHash::operator()(const std::string& s) const noexcept {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : s) hash = (hash ^ static_cast<unsigned char>(UpCase(c))) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// Equal names are the common case, and one comparison of the bytes decides
// them; only otherwise the folded letters are compared.
bool TDeclarationIndex::TFoldedEqual::operator()(const std::string& a, const std::string& b) const noexcept {
  if (a.size() != b.size()) return false;
  if (a == b) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && UpCase(a[i]) != UpCase(b[i])) return false;
  }
  return true;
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
