#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/validation/AttListIndex.h"
#include "XMLParser/validation/BoundAttributes.h"
#include "XMLParser/validation/CompiledModel.h"
#include "XMLParser/validation/IDIndex.h"
#include "XMLParser/validation/NameSets.h"
#include "XMLParser/validation/NameTable.h"

namespace XMLParser {

class TAttListDecl;
class TContainer;
class TContentModel;
class TDocumentType;
class TElementDecl;
class TEnumeration;
class TErrorsList;
class TXMLAttr;
class TXMLDocument;

// Raised by Report once the error list holds the parser's MaxErrors
// findings (and the finding that says so); the validation entry points catch
// it and end there.
struct TValidationStopped {};

// Runs checks up to their end, or until a finding stops the validation.
template <typename Checks>
void UntilStopped(Checks&& checks) {
  try {
    checks();
  } catch (const TValidationStopped&) {
  }
}

// What one validation run needs besides the tree: the error list of the
// parser bound to the document, the document type, and look-up tables that
// are built on first use and kept for the rest of the run, so that checks
// made once per node cost constant time. A run must not change the tree or
// the declarations while it holds a context.
class TValidationContext {
 public:
  // The document, its parser's error list and its document type are those of
  // subject's owner document.
  explicit TValidationContext(const TXMLNode& subject);
  TValidationContext(const TXMLNode& subject, TDocumentType* documentType);

  // Without a parser bound to the document there is nowhere to report to,
  // and the run does nothing.
  bool Active() const { return Errors != nullptr; }
  // Adds the finding; raises TValidationStopped instead when the list is
  // full (see TXMLParser::MaxErrors).
  void Report(const std::string& message, TXMLNode* node) const;

  // The declarations that name an element (nil where there is none).
  struct TElementDeclarations {
    TElementDecl* Element;
    TAttListDecl* AttList;
    const TAttListIndex* Attributes;  // AttList's index; nil with it
    // The layout of Element's model when its content is CHILDREN, else nil.
    const TCompiledModel* Model;
  };

  TXMLDocument* Document() const { return Doc; }
  // Looked up once per element name of the document. The nodes of a parsed
  // tree that bear one name share its text: a text seen before is known by
  // its address, without reading it (the tree does not change during the
  // run, so no text goes away and no address is reused).
  const TElementDeclarations& DeclarationsOf(const TNodeName& elementName) {
    const std::string& text = elementName.str();
    TSeenName& seen = SeenNames[SeenSlot(text)];
    if (seen.Text != &text) seen = TSeenName{&text, &DeclarationsOfText(text)};
    return *seen.Declarations;
  }

  const TAttListIndex& AttListIndex(const TAttListDecl& decl);
  // Built from the document's IDAttributes (no list counts as an empty one),
  // unless the run was given the ID attributes (UseIDAttributes).
  const TIDIndex& IDs() { return IDValues ? *IDValues : BuildIDs(); }
  // The document's ID attributes, in document order, for IDs to answer from.
  void UseIDAttributes(const std::vector<const TXMLAttr*>& ids) { IDValues.emplace(ids); }
  const TExactNames& Notations();
  const TExactNames& UnparsedEntities();
  // Values of an enumeration (nil: none); the enumeration asked last is
  // answered without a look-up.
  const TExactNames& EnumerationValues(const TEnumeration* enumeration) {
    if (!LastValues || enumeration != LastEnumeration) {
      LastEnumeration = enumeration;
      LastValues = &FindEnumerationValues(enumeration);
    }
    return *LastValues;
  }
  const TFoldedNames& ModelNames(const TContentModel& model);
  const TCompiledModel& CompiledModel(const TContentModel& model);
  // The document's standalone attribute when the document is declared
  // standalone (as parsed, or now), else nil.
  TXMLNode* StandaloneDeclaration() { return Standalone ? *Standalone : FindStandaloneDeclaration(); }
  // The definition's default as normalized for its type (NormalizedDefault),
  // worked out once per run.
  const std::string& DefaultOf(const TAttDef& def);
  // Attributes of element whose declared type is ID (TXMLAttr::GetAttrType).
  int IDAttributeCount(const TContainer& element);
  // node as an attribute when its declared type (TXMLAttr::GetAttrType) is
  // ID, else nil; answered through the tables of this run, inline since it
  // is asked once per attribute of the document. element: the container
  // node belongs to, boundDef: the definition its binding gave it (nil:
  // none).
  const TXMLAttr* AsIDAttribute(const TXMLNode& node, const TXMLNode& element,
                                const TAttDef* boundDef) const {
    const bool ownDeclarations = node.ParentNode == &element && node.OwnerDocument == Doc && DocumentsOwnType;
    if (ownDeclarations && !(boundDef && boundDef->AttType == atID)) return nullptr;
    return AskIDAttribute(node, ownDeclarations);
  }
  // The #REQUIRED slots of index, none filled: valid until the next call.
  TRequiredSlots& RequiredSlots(const TAttListIndex& index) {
    Present.Clear(index.RequiredSlotCount());
    return Present;
  }

 private:
  const TXMLAttr* AskIDAttribute(const TXMLNode& node, bool ownDeclarations) const;
  TXMLNode* FindStandaloneDeclaration();
  const TIDIndex& BuildIDs();
  const TExactNames& FindEnumerationValues(const TEnumeration* enumeration);
  const TElementDeclarations& DeclarationsOfText(const std::string& elementName) {
    const TElementDeclarations* known = Elements.Find(elementName);
    return known ? *known : LookUpDeclarations(elementName);
  }
  const TElementDeclarations& LookUpDeclarations(const std::string& elementName);
  static std::size_t SeenSlot(const std::string& text) {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&text));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - kSeenNameBits));
  }

  TXMLDocument* Doc;
  TErrorsList* Errors;
  int MaxErrors;
  TDocumentType* DocType;
  // Whether DocType is the document's own, whose declarations
  // TXMLAttr::GetAttrType reads.
  bool DocumentsOwnType;

  TNameTable<TElementDeclarations> Elements;
  // The texts of element names seen last, by a hash of their addresses.
  struct TSeenName {
    const std::string* Text = nullptr;
    const TElementDeclarations* Declarations = nullptr;
  };
  static constexpr int kSeenNameBits = 6;
  std::array<TSeenName, 1 << kSeenNameBits> SeenNames{};
  std::unordered_map<const TAttListDecl*, TAttListIndex> AttLists;
  std::optional<TIDIndex> IDValues;
  std::optional<TExactNames> NotationNames;
  std::optional<TExactNames> UnparsedNames;
  std::unordered_map<const TEnumeration*, TExactNames> Enumerations;
  const TEnumeration* LastEnumeration = nullptr;
  const TExactNames* LastValues = nullptr;
  std::unordered_map<const TContentModel*, TFoldedNames> Models;
  std::unordered_map<const TContentModel*, TCompiledModel> Layouts;
  std::unordered_map<const TAttDef*, std::string> Defaults;
  std::optional<TXMLNode*> Standalone;
  TRequiredSlots Present;
  std::vector<const TAttListIndex::TEntry*> Scratch;
};

}  // namespace XMLParser
