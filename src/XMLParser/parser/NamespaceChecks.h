#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "XMLParser/dom/NodeName.h"

namespace XMLParser {

class TDocumentType;
struct TAnalyzerState;
class TXMLElement;

// The rules of Namespaces in XML 1.0 (third edition) over a document as it
// is read (TXMLParser::Namespaces): each start tag, once all its attributes
// are known, opens a scope of the declarations it makes, and its names must
// be qualified names whose prefixes are declared. A fault raises
// EXMLParserError at the reader's line and file, naming the rule. The bindings point
// into the tree's attributes and the DTD, which outlive the scopes.
class TNamespaceChecks {
 public:
  explicit TNamespaceChecks(const TAnalyzerState& reader) : Reader(reader) {}

  // Starts a document whose declarations (read by now) are in documentType.
  void Start(const TDocumentType* documentType);
  // The element's start tag is complete: its declarations come into scope
  // and its names are checked.
  void Enter(const TXMLElement& element);
  // The element's end: its declarations leave the scope.
  void Leave() {
    Bindings.resize(Marks.back());
    Marks.pop_back();
  }
  // Whether the DTD declares a general entity that may hold markup (an
  // internal one whose value holds "<", or an external parsed one): its
  // elements join the tree where the references stand, unchecked.
  bool EntitiesMayHoldMarkup() const { return MarkupEntities; }
  // Checks every element of the tree below root, the way each start tag is
  // checked, for the elements that entity references put there.
  void CheckTree(const TXMLElement& root);
  // Entity, notation and processing-instruction names hold no colon.
  void CheckColonFree(const char* kind, std::string_view name) const;
  // The names the document type declares.
  void CheckDeclarations(const TDocumentType& documentType) const;

 private:
  struct TBinding {
    std::string_view Prefix;
    std::string_view URI;
  };
  // The expanded name of a prefixed attribute.
  struct TExpanded {
    std::string_view URI;
    std::string_view Local;
    const std::string* Name;
  };

  void Declare(std::string_view prefix, std::string_view uri);
  void DeclareDefaults(const TXMLElement& element);
  // The URI of prefix in scope; raises when it is not declared.
  std::string_view Resolve(std::string_view prefix) const;
  // Where name's colon stands (npos: none); raises for a name that is no
  // qualified name.
  std::size_t ColonOf(const std::string& name) const;
  // The same, remembered for the names of a text shared by many nodes.
  std::size_t CachedColonOf(const TNodeName& name) {
    const char* text = name.data();
    const TColon& entry = Colons[(reinterpret_cast<std::uintptr_t>(text) >> 4) % Colons.size()];
    return entry.Key == text ? entry.Colon : RememberColonOf(name);
  }
  std::size_t RememberColonOf(const TNodeName& name);
  static bool IsDeclarationName(const std::string& name, std::size_t colon);
  [[noreturn]] void NotQualified(const std::string& name) const;
  void CheckUniqueExpandedNames();
  [[noreturn]] void Fault(const std::string& message) const;

  const TAnalyzerState& Reader;
  std::vector<TBinding> Bindings;
  // Where each open element's bindings begin in Bindings.
  std::vector<std::size_t> Marks;
  // The xmlns defaults of the DTD, by element name: empty for nearly every
  // document.
  std::unordered_map<std::string, std::vector<TBinding>> Defaults;
  std::vector<TExpanded> Prefixed;
  bool MarkupEntities = false;
  // The colons of recent name texts, by the text's address; each entry
  // holds its text, so no other text can come to stand at that address.
  struct TColon {
    const char* Key = nullptr;
    TNodeName Text;
    std::size_t Colon = 0;
  };
  std::array<TColon, 64> Colons;
};

}  // namespace XMLParser
