// Checks of the document as a whole and of its document type declaration.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/ParserState.h"
#include "XMLParser/parser/XMLParser.h"
#include "XMLParser/validation/AttributeValidation.h"
#include "XMLParser/validation/BoundTree.h"
#include "XMLParser/validation/ElementValidation.h"
#include "XMLParser/validation/IDAttributes.h"
#include "XMLParser/validation/NamespaceValidity.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

namespace {

void ValidateUnparsedNotation(TGEntityDecl& entity, TValidationContext& context) {
  if (entity.Unparsed && !context.Notations().count(entity.Notation)) {
    context.Report(Format("[Unparsed entity declaration: \"%s\"]: Notation name \"%s\" is not declared.",
                          entity.Name, entity.Notation),
                   &entity);
  }
}

void ValidateRootName(TDocumentType& documentType, const TXMLElement& root, TValidationContext& context) {
  if (!SameText(documentType.Name, root.Name)) {
    context.Report(
        Format("[DTD]: Root name \"%s\" in declaration does not match root name \"%s\" in document.",
               documentType.Name, root.Name),
        &documentType);
  }
}

// A parser that resolves no externals read no DTD file: as if there was none.
void ValidateExternalID(TDocumentType& documentType, TValidationContext& context) {
  const std::string& publicLiteral = documentType.PublicLiteral;
  const std::string& systemLiteral = documentType.SystemLiteral;
  const TXMLParser* parser =
      documentType.OwnerDocument != nullptr ? documentType.OwnerDocument->Parser : nullptr;
  const bool unread =
      (parser != nullptr && !parser->ResolveExternals) || documentType.LocateExternalFile().empty();
  if ((!publicLiteral.empty() || !systemLiteral.empty()) && unread) {
    context.Report("[DTD]: Can't retrieve DTD from external ID.", &documentType);
  }
}

// A name declared n times gives each of its n declarations n-1 findings, in
// declaration order (names compared exactly).
void ValidateUniqueElementDecls(const TDocumentType& documentType, TValidationContext& context) {
  TXMLNode* first = documentType.GetContentList()->getRoot(ELEMENT_DECL_NODE);
  std::unordered_map<std::string, int> counts;
  for (TXMLNode* decl = first; decl; decl = decl->nextSibling()) ++counts[decl->Name];
  for (TXMLNode* decl = first; decl; decl = decl->nextSibling()) {
    for (int n = counts[decl->Name]; n > 1; --n) {
      context.Report(Format("[DTD]: Element \"%s\" is declared more than once.", decl->Name), decl);
    }
  }
}

// A name a mixed content model repeats, once per repetition.
void ValidateMixedNames(const TDocumentType& documentType, TValidationContext& context) {
  for (TXMLNode* node = documentType.GetContentList()->getRoot(ELEMENT_DECL_NODE); node;
       node = node->nextSibling()) {
    const auto* decl = dynamic_cast<const TElementDecl*>(node);
    const TContentModel* model = decl != nullptr ? decl->ContentModel.get() : nullptr;
    if (model == nullptr) continue;
    for (const std::string& name : model->RepeatedNames) {
      context.Report(
          Format("[DTD]: Element \"%s\" names \"%s\" more than once in mixed content.", decl->Name, name),
          node);
    }
  }
}

// External entities contradict a standalone declaration, one finding each.
void ValidateEntities(const TDocumentType& documentType, TValidationContext& context) {
  TXMLDocument& document = *context.Document();
  const bool standalone = document.getStandalone();
  TXMLNode* standaloneAttr = document.getAttributeNode("standalone");
  for (TXMLNode* node = documentType.GetContentList()->getRoot(ENTITY_NODE); node;
       node = node->nextSibling()) {
    auto* entity = dynamic_cast<TCustomEntityDecl*>(node);
    if (!entity) continue;
    if (!entity->Internal && standalone)
      context.Report("[XML]: Wrong document standalone declaration.", standaloneAttr);
    if (auto* general = dynamic_cast<TGEntityDecl*>(entity)) ValidateUnparsedNotation(*general, context);
  }
}

// The conditions under which nothing further can be examined; each reports
// and ends the validation.
bool ValidatePrologue(TXMLDocument& document, TErrorsList& errors) {
  const std::string version = document.getVersion();
  if (Trim(version).empty()) {
    errors.AddError("[XML]: The document does not have a proper version declaration.", &document);
    return false;
  }
  if (!SameText(version, "1.0")) {
    errors.AddError(Format("[XML]: Unsupported version number \"%s\".", version), &document);
    return false;
  }
  if (!document.getDocumentType()) {
    errors.AddError("[XML]: Document type declaration not found.", &document);
    return false;
  }
  return true;
}

// The walk that collects the document's ID attributes binds the tree for
// the checks too. A document element of the element class itself is checked
// with that binding, and nothing but these checks runs meanwhile, so the ID
// attributes are read where they stand. One of a class of its own runs its
// own Validate, which may read the document's IDAttributes: a list of copies
// of them is put there for the time it runs, and released afterwards even
// when that raises.
void ValidateDocumentElement(TXMLDocument& document, TXMLElement& root) {
  TValidationContext context(root);
  const TBoundTree tree(root, true, context);
  if (typeid(root) == typeid(TXMLElement)) {
    context.UseIDAttributes(tree.IDAttributes());
    if (context.Active()) UntilStopped([&] { ValidateBoundTree(tree, context); });
    return;
  }
  const std::unique_ptr<TNodeList> ids(CopyIDAttributes(tree, root));
  struct TReleaseIDs {
    TXMLDocument& Document;
    ~TReleaseIDs() { Document.IDAttributes = nullptr; }
  } release{document};
  document.IDAttributes = ids.get();
  root.Validate();
}

}  // namespace

bool TXMLParser::Validate(TXMLDocument*& doc) {
  if (!doc) {
    Errors->AddError("[XML]: The document is empty.", nullptr);
    return false;
  }
  State->BoundDocuments.Bind(doc);
  Errors->Clear();
  if (!ValidatePrologue(*doc, *Errors)) return false;
  doc->getDocumentType()->Validate();
  if (TXMLElement* root = doc->getDocumentElement()) {
    ValidateDocumentElement(*doc, *root);
    if (Namespaces) ValidateNamespaceValues(*root);
  }
  return Errors->Count() == 0;
}

void TDocumentType::Validate() {
  TValidationContext context(*this, this);
  if (!context.Active()) return;
  const TXMLElement* root = context.Document()->getDocumentElement();
  if (!root) {
    context.Report("[XML]: Root element not found.", context.Document());
    return;
  }
  UntilStopped([&] {
    ValidateRootName(*this, *root, context);
    ValidateExternalID(*this, context);
    for (const std::string& finding : ReadFindings) context.Report(finding, this);
    ValidateUniqueElementDecls(*this, context);
    ValidateMixedNames(*this, context);
    ValidateEntities(*this, context);
    ValidateAttributeDeclarations(*this, context);
  });
}

void TCustomEntityDecl::Validate() {}

void TGEntityDecl::Validate() {
  TValidationContext context(*this);
  if (context.Active()) UntilStopped([&] { ValidateUnparsedNotation(*this, context); });
}

}  // namespace XMLParser
