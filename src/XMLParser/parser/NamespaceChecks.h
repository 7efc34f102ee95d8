#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  void CheckQName(std::string_view name) const;
  void CheckAttributes(const TXMLElement& element);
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
};

}  // namespace XMLParser
