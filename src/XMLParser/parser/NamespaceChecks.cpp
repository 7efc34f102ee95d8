/*
 * Checks namespace rules with a stack of prefix bindings. Start takes the xmlns defaults from the
 * DTD and notes whether entities may hold markup. Enter then opens a scope for a start tag, pushes
 * its declarations onto Bindings, and only afterwards resolves the prefixes of the element and its
 * attributes. Marks records where each scope begins, so every Enter that returns needs one Leave,
 * in nesting order. CheckTree runs the same steps over a finished tree with the defaults Start
 * collected, so Start must come first.
 */
#include "XMLParser/parser/NamespaceChecks.h"

#include <algorithm>
#include <cstring>

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/Namespaces.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/AnalyzerState.h"
#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

namespace {

bool HasColon(std::string_view name) { return std::memchr(name.data(), ':', name.size()) != nullptr; }

// Beyond this many prefixed attributes, duplicates are found by sorting.
constexpr std::size_t PairwiseLimit = 8;

}  // namespace

void TNamespaceChecks::Start(const TDocumentType* documentType) {
  // A fault throws out of Enter with its scope still open, so nothing from the previous document
  // may stay.
  Bindings.clear();
  Marks.clear();
  Defaults.clear();
  Colons.fill(TColon());
  MarkupEntities = false;
  if (documentType == nullptr) return;
  for (const TXMLNode* node = documentType->ContentList->getFirst(); node != nullptr; node = node->NextNode) {
    if (const auto* entity =
            node->NodeType == ENTITY_NODE ? dynamic_cast<const TGEntityDecl*>(node) : nullptr) {
      const bool markup =
          entity->IsInternal() ? entity->Value.find('<') != std::string::npos : !entity->IsUnparsed();
      MarkupEntities = MarkupEntities || markup;
    }
    const auto* list =
        node->NodeType == ATT_LIST_DECL_NODE ? dynamic_cast<const TAttListDecl*>(node) : nullptr;
    if (list == nullptr) continue;
    for (const TXMLNode* att = list->AttDefs->getFirst(); att != nullptr; att = att->NextNode) {
      const auto* def = dynamic_cast<const TAttDef*>(att);
      std::string_view prefix;
      if (def == nullptr || !IsNamespaceDeclaration(def->Name, prefix)) continue;
      // Only these two kinds supply a value when the tag omits the attribute; required and implied
      // ones declare nothing.
      if (def->DefaultKind == dkFixed || def->DefaultKind == dkDefault)
        Defaults[list->Name.str()].push_back({prefix, def->DefaultValue});
    }
  }
}

// One pass over the attributes declares and collects the prefixed ones,
// which are resolved once every declaration of the tag is known.
void TNamespaceChecks::Enter(const TXMLElement& element) {
  // The mark is taken before the first Declare, so that Leave cuts off exactly this element's
  // bindings.
  Marks.push_back(Bindings.size());
  Prefixed.clear();
  for (const TXMLNode* node = element.Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType != ATTRIBUTE_NODE) continue;
    const std::string& name = node->Name;
    const std::size_t colon = CachedColonOf(node->Name);
    // The first letter is a cheap filter that spares most names the comparison. CachedColonOf has
    // already thrown for a name that is not qualified.
    if (name[0] == 'x' && IsDeclarationName(name, colon)) {
      // "xmlns:a" declares the prefix "a"; plain "xmlns" declares the empty prefix, the default
      // namespace.
      Declare(colon == std::string::npos ? std::string_view() : std::string_view(name).substr(colon + 1),
              node->Value);
    } else if (colon != std::string::npos) {
      Prefixed.push_back({std::string_view(), std::string_view(name).substr(colon + 1), &name});
    }
  }
  // Defaults come after the tag's own declarations, which override them, and before any Resolve,
  // since the tag's names may use a defaulted prefix.
  if (!Defaults.empty()) DeclareDefaults(element);
  const std::string& name = element.Name;
  const std::size_t colon = CachedColonOf(element.Name);
  if (colon != std::string::npos) {
    const std::string_view prefix = std::string_view(name).substr(0, colon);
    if (prefix == "xmlns") Fault(Format("Element \"%s\" has the prefix \"xmlns\".", name));
    // The URI is not needed here; the call is made because it throws for an undeclared prefix.
    Resolve(prefix);
  }
  for (TExpanded& attribute : Prefixed) {
    // The prefix is what remains without the local name and the colon: "xlink:href" gives 10 - 4 -
    // 1 = 5 characters, "xlink".
    const std::string_view prefix =
        std::string_view(*attribute.Name).substr(0, attribute.Name->size() - attribute.Local.size() - 1);
    if (prefix == "xmlns") Fault(Format("Attribute \"%s\" has the prefix \"xmlns\".", *attribute.Name));
    attribute.URI = Resolve(prefix);
  }
  if (Prefixed.size() > 1) CheckUniqueExpandedNames();
}

void TNamespaceChecks::Declare(std::string_view prefix, std::string_view uri) {
  const bool xmlURI = uri == XMLNamespaceURI;
  if (prefix == "xmlns") Fault("The prefix \"xmlns\" must not be declared.");
  if (prefix == "xml" && !xmlURI)
    Fault(Format("The prefix \"xml\" must be bound to \"%s\".", std::string(XMLNamespaceURI)));
  if (prefix != "xml" && xmlURI)
    Fault(Format("Only the prefix \"xml\" may be bound to \"%s\".", std::string(XMLNamespaceURI)));
  if (uri == XMLNSNamespaceURI)
    Fault(Format("No prefix may be bound to \"%s\".", std::string(XMLNSNamespaceURI)));
  if (uri.empty() && !prefix.empty())
    Fault(Format("Namespace prefix \"%s\" must not be declared empty.", std::string(prefix)));
  // Reached only when no check has thrown. An empty URI gets this far only with the empty prefix,
  // as in xmlns="".
  Bindings.push_back({prefix, uri});
}

// The DTD's defaults declare what the start tag leaves out.
void TNamespaceChecks::DeclareDefaults(const TXMLElement& element) {
  const auto found = Defaults.find(element.Name.str());
  if (found == Defaults.end()) return;
  for (const TBinding& binding : found->second) {
    // Only bindings from this tag's mark on count as specified, so a default still overrides the
    // same prefix declared by an ancestor. If the DTD lists a prefix twice, the first one is
    // pushed and then makes the second count as specified.
    const std::size_t mark = Marks.back();
    const bool specified =
        std::any_of(Bindings.begin() + static_cast<std::ptrdiff_t>(mark), Bindings.end(),
                    [&binding](const TBinding& own) { return own.Prefix == binding.Prefix; });
    if (!specified) Declare(binding.Prefix, binding.URI);
  }
}

// xml may be declared only as itself, so the declarations are searched first.
std::string_view TNamespaceChecks::Resolve(std::string_view prefix) const {
  // Searching from the back finds the innermost declaration: with "a" bound to u1 outside and u2
  // inside, u2 is returned.
  for (auto binding = Bindings.rbegin(); binding != Bindings.rend(); ++binding) {
    if (binding->Prefix == prefix) return binding->URI;
  }
  if (prefix == "xml") return XMLNamespaceURI;
  Fault(Format("Namespace prefix \"%s\" is not declared.", std::string(prefix)));
}

std::size_t TNamespaceChecks::ColonOf(const std::string& name) const {
  std::size_t colon;
  if (!IsQualifiedName(name, colon)) NotQualified(name);
  return colon;
}

std::size_t TNamespaceChecks::RememberColonOf(const TNodeName& name) {
  // The address picks one of 64 slots: 0x1230 >> 4 is 291, and 291 % 64 is 35. Address 0x1630 also
  // lands in slot 35 and simply replaces the entry.
  TColon& entry = Colons[(reinterpret_cast<std::uintptr_t>(name.data()) >> 4) % Colons.size()];
  // ColonOf may throw, so it runs before the entry changes; a bad name is never remembered and
  // throws again next time.
  entry.Colon = ColonOf(name);
  entry.Text.share(name);
  entry.Key = name.empty() ? nullptr : name.data();
  return entry.Colon;
}

bool TNamespaceChecks::IsDeclarationName(const std::string& name, std::size_t colon) {
  // The colon must stand at index 5 exactly: "xmlnsa:b" has it at 6 and is an ordinary prefixed
  // name.
  return colon == std::string::npos ? name == "xmlns" : colon == 5 && name.compare(0, 5, "xmlns") == 0;
}

void TNamespaceChecks::NotQualified(const std::string& name) const {
  Fault(Format("The name \"%s\" is not a qualified name.", name));
}

// Unprefixed attributes are in no namespace, and XML keeps their names
// apart; prefixed ones may meet under two prefixes of one URI.
void TNamespaceChecks::CheckUniqueExpandedNames() {
  auto same = [](const TExpanded& a, const TExpanded& b) { return a.URI == b.URI && a.Local == b.Local; };
  auto fault = [this](const TExpanded& a, const TExpanded& b) {
    Fault(Format("Attributes \"%s\" and \"%s\" have the same local name and namespace.", *a.Name, *b.Name));
  };
  // Up to 8 attributes take at most 28 comparisons and keep their document order, so the fault
  // names the earlier attribute first.
  if (Prefixed.size() <= PairwiseLimit) {
    for (std::size_t i = 0; i < Prefixed.size(); ++i) {
      for (std::size_t j = i + 1; j < Prefixed.size(); ++j) {
        if (same(Prefixed[i], Prefixed[j])) fault(Prefixed[i], Prefixed[j]);
      }
    }
    return;
  }
  // Ordering by URI and then local name puts equal pairs side by side, so checking neighbours is
  // enough. Reordering does no harm, as Enter refills Prefixed for each tag.
  std::sort(Prefixed.begin(), Prefixed.end(), [](const TExpanded& a, const TExpanded& b) {
    return a.URI != b.URI ? a.URI < b.URI : a.Local < b.Local;
  });
  const auto repeated = std::adjacent_find(Prefixed.begin(), Prefixed.end(), same);
  if (repeated != Prefixed.end()) fault(*repeated, *(repeated + 1));
}

// The same walk as the parse's, over the finished tree, with a stack of the
// elements whose children are being walked.
void TNamespaceChecks::CheckTree(const TXMLElement& root) {
  Bindings.clear();
  Marks.clear();
  Enter(root);
  // Each entry is the next child to visit of one open element, so next and Marks grow and shrink
  // together.
  std::vector<const TXMLNode*> next{root.Nodes->getFirst()};
  while (!next.empty()) {
    const TXMLNode* node = next.back();
    while (node != nullptr && node->NodeType != ELEMENT_NODE) node = node->NextNode;
    const auto* element = node != nullptr ? dynamic_cast<const TXMLElement*>(node) : nullptr;
    if (node == nullptr) {
      next.pop_back();
      // The children are used up, so the element's scope closes; for the root this also empties
      // next and ends the loop.
      Leave();
      continue;
    }
    // Advance before descending: after push_back, back() is the child's entry, and this level must
    // resume at the next sibling.
    next.back() = node->NextNode;
    if (element == nullptr) continue;
    Enter(*element);
    next.push_back(element->Nodes->getFirst());
  }
}

void TNamespaceChecks::CheckColonFree(const char* kind, std::string_view name) const {
  if (HasColon(name)) Fault(Format("The %s name \"%s\" holds a colon.", kind, std::string(name)));
}

void TNamespaceChecks::CheckDeclarations(const TDocumentType& documentType) const {
  for (const TXMLNode* node = documentType.ContentList->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType == ENTITY_NODE) {
      CheckColonFree("entity", node->Name);
    } else if (node->NodeType == NOTATION_NODE) {
      CheckColonFree("notation", node->Name);
    } else if (node->NodeType == PROCESSING_INSTRUCTION_NODE) {
      CheckColonFree("processing instruction", node->Name);
    }
  }
}

void TNamespaceChecks::Fault(const std::string& message) const {
  // The position is where the reader stands now, which for CheckTree is past the element at fault.
  throw EXMLParserError(message, Reader.FileName, Reader.LineNumber);
}

}  // namespace XMLParser
