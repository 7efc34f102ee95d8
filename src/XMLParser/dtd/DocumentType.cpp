#include "XMLParser/dtd/DocumentType.h"

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclarationIndex.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/parser/DTDParser.h"

namespace XMLParser {

TDocumentType::TDocumentType(const std::string& name, TXMLDocument* document)
    : TExternalNode(CheckedName{}, name, DOCUMENT_TYPE_NODE, document),
      ContentList(std::make_unique<TCountedNodeList>(document, this)),
      Index(std::make_unique<TDeclarationIndex>(ContentList.get())) {}

TDocumentType::~TDocumentType() = default;

void TDocumentType::setElementDecl(TElementDecl* decl) { appendEntry(decl); }

bool TDocumentType::SetEntityDecl(TCustomEntityDecl* decl) {
  const bool parameter = IsParameterEntity(*decl);
  const TXMLNode* found =
      findEntry(parameter ? TDeclarationIndex::ParameterEntityType : ENTITY_NODE, decl->Name);
  if (found != nullptr && found->Name == decl->Name) return false;
  appendEntry(decl);
  return true;
}

// A declaration for an element that already has one is merged into it, the
// first definition of each attribute staying binding; decl stays the caller's.
bool TDocumentType::setAttListDecl(TAttListDecl* decl) {
  TAttListDecl* existing = getAttListDecl(decl->Name);
  if (existing == nullptr) {
    appendEntry(decl);
    return true;
  }
  for (TXMLNode* node = decl->AttDefs->getFirst(); node != nullptr; node = node->NextNode) {
    const auto* def = dynamic_cast<const TAttDef*>(node);
    if (def == nullptr || existing->GetAtt(def->Name) != nullptr) continue;
    HandOver(std::unique_ptr<TAttDef>(def->CloneNode()), &TAttListDecl::AddAtt, existing);
  }
  return false;
}

void TDocumentType::SetAttDef(const std::string& elementName, TAttDef* def) {
  TAttListDecl* list = getAttListDecl(elementName);
  if (list == nullptr) {
    list = HandOver(std::make_unique<TAttListDecl>(elementName, OwnerDocument), &TDocumentType::appendEntry,
                    this);
  }
  list->AddAtt(def);
}

void TDocumentType::SetComment(TXMLComment* comment) { appendEntry(comment); }

void TDocumentType::SetPI(TXMLPI* pi) { appendEntry(pi); }

void TDocumentType::SetNotationDecl(TNotation* notation) { appendEntry(notation); }

void TDocumentType::SetPReference(TPEntityReference* ref) {
  appendEntry(ref);
  ref->RetrieveText();
  if (!isAttached()) return;
  TStringStream text(ref->Value);
  TDTDParser parser(nullptr);
  // The text of an external entity is that file's: literals in it are found
  // beside it, and its errors name it.
  const TCustomEntityDecl* decl = GetPEntityDecl(ref->Name);
  if (decl != nullptr && !decl->Internal) parser.FileName = decl->GetReadFileName();
  TXMLDocument* document = OwnerDocument;
  parser.Parse(&text, document);
}

TElementDecl* TDocumentType::getElementDecl(const std::string& name) const {
  return Index->findAs<TElementDecl>(ELEMENT_DECL_NODE, name);
}

TAttListDecl* TDocumentType::getAttListDecl(const std::string& name) const {
  return Index->findAs<TAttListDecl>(ATT_LIST_DECL_NODE, name);
}

TAttDef* TDocumentType::GetAttDef(const std::string& elementName, const std::string& attName) const {
  const TAttListDecl* list = getAttListDecl(elementName);
  return list != nullptr ? list->GetAtt(attName) : nullptr;
}

TCustomEntityDecl* TDocumentType::GetEntityDecl(const std::string& name) const {
  if (TGEntityDecl* general = GetGEntityDecl(name)) return general;
  return GetPEntityDecl(name);
}

TGEntityDecl* TDocumentType::GetGEntityDecl(const std::string& name) const {
  return Index->findAs<TGEntityDecl>(ENTITY_NODE, name);
}

TPEntityDecl* TDocumentType::GetPEntityDecl(const std::string& name) const {
  return Index->findAs<TPEntityDecl>(TDeclarationIndex::ParameterEntityType, name);
}

TNotation* TDocumentType::GetNotation(const std::string& name) const {
  return dynamic_cast<TNotation*>(findEntry(NOTATION_NODE, name));
}

TXMLPI* TDocumentType::GetPI(const std::string& target) const {
  return dynamic_cast<TXMLPI*>(findEntry(PROCESSING_INSTRUCTION_NODE, target));
}

TPEntityReference* TDocumentType::GetPReference(const std::string& name) const {
  return dynamic_cast<TPEntityReference*>(findEntry(ENTITY_REFERENCE_NODE, name));
}

TXMLNode* TDocumentType::getFirstNode() const { return ContentList->getFirst(); }

TXMLNode* TDocumentType::removeNode(TXMLNode* node) { return ContentList->removeChild(node); }

void TDocumentType::insertNode(TXMLNode* node, TXMLNode* refNode) { ContentList->insertAfter(node, refNode); }

// The old node is checked first, so that a failure leaves the list unchanged.
void TDocumentType::RepleaceDeclaration(TXMLNode* oldNode, TXMLNode* newNode) {
  if (oldNode == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.removeChild: you are trying to remove not exist child");
  }
  if (!ContentList->contains(oldNode)) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TNodeList.removeChild: you are trying to remove child out of list.");
  }
  ContentList->insertAfter(newNode, oldNode);
  ContentList->removeChild(oldNode);
}

void TDocumentType::Retrieve() {
  if (!isAttached()) return;
  std::string fileName;
  std::string text;
  InternalLength = -1;
  if (!ReadExternalFile(fileName, text)) return;
  InternalLength = 0;
  for (const TXMLNode* node = ContentList->getFirst(); node != nullptr; node = node->NextNode)
    ++InternalLength;
  TDTDParser parser(nullptr);
  TStringStream stream(text);
  TXMLDocument* document = OwnerDocument;
  parser.ParseFileText(&stream, fileName, document);
}

bool TDocumentType::MayDeclareEntitiesUnread() const {
  if (!SystemLiteral.empty() || !PublicLiteral.empty()) return true;
  for (const TXMLNode* node = ContentList->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType == ENTITY_NODE && IsParameterEntity(*node)) return true;
  }
  return false;
}

int TDocumentType::InternalSubsetLength() const { return SourceFile().empty() ? -1 : InternalLength; }

bool TDocumentType::isAttached() const {
  return OwnerDocument != nullptr && OwnerDocument->getDocumentType() == this;
}

TXMLNode* TDocumentType::findEntry(std::uint8_t type, const std::string& name) const {
  return Index->find(type, name);
}

void TDocumentType::appendEntry(TXMLNode* node) { Index->append(node); }

}  // namespace XMLParser
