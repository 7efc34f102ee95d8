/*
 * Answers the questions that checks ask about a node from tables filled on first use, and passes
 * findings to the parser's error list until its limit ends the run by an exception. A look-up by
 * element name gathers both declarations, the attribute index and the compiled content model into
 * one record, whose last two pointers lead into AttLists and Layouts. Those tables are keyed by
 * the address of a declaration, so the declarations have to outlive the context.
 */
#include "XMLParser/validation/ValidationContext.h"

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/dtd/Enumeration.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/XMLParser.h"
#include "XMLParser/validation/DefaultValues.h"

namespace XMLParser {

namespace {

TErrorsList* ErrorsOf(const TXMLDocument* document) {
  return document && document->Parser ? document->Parser->Errors : nullptr;
}

int MaxErrorsOf(const TXMLDocument* document) {
  return document && document->Parser ? document->Parser->MaxErrors : 0;
}

// The table's entry for key, built by build() on first use.
template <typename Map, typename Key, typename Build>
const typename Map::mapped_type& Cached(Map& map, const Key& key, Build build) {
  auto found = map.find(key);
  // build() finishes before anything is inserted, so one that throws leaves no entry behind.
  // References to mapped values survive a rehash, which lets callers keep the result while the
  // table grows.
  if (found == map.end()) found = map.emplace(key, build()).first;
  return found->second;
}

}  // namespace

TValidationContext::TValidationContext(const TXMLNode& subject)
    : TValidationContext(subject,
                         subject.OwnerDocument ? subject.OwnerDocument->getDocumentType() : nullptr) {}

// DocumentsOwnType reads Doc and DocType, so it has to stay declared after them. It is also true
// for a document without a type when documentType is null.
TValidationContext::TValidationContext(const TXMLNode& subject, TDocumentType* documentType)
    : Doc(subject.OwnerDocument),
      Errors(ErrorsOf(subject.OwnerDocument)),
      MaxErrors(MaxErrorsOf(subject.OwnerDocument)),
      DocType(documentType),
      DocumentsOwnType(Doc && Doc->getDocumentType() == DocType) {}

void TValidationContext::Report(const std::string& message, TXMLNode* node) const {
  if (!Errors) return;
  if (MaxErrors > 0 && Errors->Count() >= MaxErrors) {
    // With MaxErrors 3 and an empty list, three findings are added; the fourth is dropped, the
    // notice takes its place and the run stops. Any later call sees a count of 4 and throws
    // without a second notice. Zero means no limit.
    if (Errors->Count() == MaxErrors)
      Errors->AddError(Format("Validation stopped after %d findings.", MaxErrors), nullptr);
    throw TValidationStopped{};
  }
  Errors->AddError(message, node);
}

const TValidationContext::TElementDeclarations& TValidationContext::LookUpDeclarations(
    const std::string& elementName) {
  // Names without declarations get a record too, so they are not searched for again. SeenNames
  // keeps the address of the record, which therefore must not move when Elements grows.
  if (!DocType) return Elements.Insert(elementName, TElementDeclarations{nullptr, nullptr, nullptr, nullptr});
  TElementDecl* element = DocType->getElementDecl(elementName);
  const TContentModel* model = element ? element->ContentModel.get() : nullptr;
  TAttListDecl* attList = DocType->getAttListDecl(elementName);
  return Elements.Insert(
      elementName,
      TElementDeclarations{element, attList, attList ? &AttListIndex(*attList) : nullptr,
                           model && model->ContentType == ctCHILDREN ? &CompiledModel(*model) : nullptr});
}

const TCompiledModel& TValidationContext::CompiledModel(const TContentModel& model) {
  return Cached(Layouts, &model, [&] { return TCompiledModel(model); });
}

const TAttListIndex& TValidationContext::AttListIndex(const TAttListDecl& decl) {
  return Cached(AttLists, &decl, [&] { return TAttListIndex(decl); });
}

const TIDIndex& TValidationContext::BuildIDs() {
  IDValues.emplace(Doc ? Doc->IDAttributes : nullptr);
  return *IDValues;
}

const TExactNames& TValidationContext::Notations() {
  // The optional tells a set not yet built from one that is built but empty.
  if (!NotationNames)
    NotationNames = NamesOfType(DocType ? DocType->GetContentList() : nullptr, NOTATION_NODE);
  return *NotationNames;
}

const TExactNames& TValidationContext::UnparsedEntities() {
  if (!UnparsedNames) UnparsedNames = UnparsedEntityNames(DocType);
  return *UnparsedNames;
}

const TExactNames& TValidationContext::FindEnumerationValues(const TEnumeration* enumeration) {
  return Cached(Enumerations, enumeration,
                [&] { return NamesOfType(enumeration ? enumeration->GetElements() : nullptr, ANY_NODE); });
}

const TFoldedNames& TValidationContext::ModelNames(const TContentModel& model) {
  return Cached(Models, &model, [&] { return ModelElementNames(model); });
}

TXMLNode* TValidationContext::FindStandaloneDeclaration() {
  const bool declared = Doc && (Doc->DeclaredStandalone() || Doc->getStandalone());
  // A null answer is stored as well, so the document is asked only once.
  Standalone = declared ? Doc->getAttributeNode("standalone") : nullptr;
  return *Standalone;
}

const std::string& TValidationContext::DefaultOf(const TAttDef& def) {
  return Cached(Defaults, &def, [&] { return NormalizedDefault(def, Doc); });
}

// The declared type of an attribute is that of its definition in the
// attribute-list declaration of its element's name.
int TValidationContext::IDAttributeCount(const TContainer& element) {
  const TAttListIndex* index = DeclarationsOf(element.Name).Attributes;
  if (!index) return 0;
  // Scratch keeps its capacity between calls, and clearing it drops the entries bound for the
  // previous element.
  Scratch.clear();
  return BindAttributes(element, *index, Scratch);
}

// An attribute held elsewhere, of another document, or of a document whose
// type this run does not use, is asked directly.
const TXMLAttr* TValidationContext::AskIDAttribute(const TXMLNode& node, bool ownDeclarations) const {
  const auto* attribute = NodeAs<const TXMLAttr>(&node);
  // With ownDeclarations set, AsIDAttribute has already found atID in the bound definition, so
  // GetAttrType is skipped.
  return attribute && (ownDeclarations || attribute->GetAttrType() == atID) ? attribute : nullptr;
}

}  // namespace XMLParser
