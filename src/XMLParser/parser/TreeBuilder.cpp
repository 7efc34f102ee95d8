// Tree building: the document parser's grammar events become nodes under the node
// on top of the open-node stack (or the document), and the checks of their text.

#include <memory>
#include <utility>
#include <vector>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/StartTagScan.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLStack.h"
#include "XMLParser/parser/AttributeIndex.h"
#include "XMLParser/parser/ParserState.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

[[noreturn]] void InvalidCast() { throw EInvalidCast("Invalid class typecast"); }

// The declaration of the named element when it gives a content model.
const TElementDecl* ModelDecl(const TDocumentType* documentType, const std::string& name) {
  const TElementDecl* decl = documentType != nullptr ? documentType->getElementDecl(name) : nullptr;
  return decl != nullptr && decl->ContentModel != nullptr ? decl : nullptr;
}

}  // namespace

void TXMLParser::Emit(int code, const std::string& text) {
  switch (code) {
    case evElementStart:
      AddElement(text, false);
      break;
    case evText:
      AddText(text);
      break;
    case evCData:
      RefuseControlCharacters(text);
      if (OpenNodes->getHead() != nullptr) {
        TXMLElement* element = HeadElement();
        HandOver(std::make_unique<TXMLCData>(text, Document), &TXMLElement::setCData, element);
      }
      break;
    case evComment: {
      RefuseControlCharacters(text);
      TContainer* target =
          OpenNodes->getHead() != nullptr ? static_cast<TContainer*>(HeadElement()) : Document;
      HandOver(std::make_unique<TXMLComment>(text, Document), &TContainer::setComment, target);
      break;
    }
    case evDoctype:
      if (text.empty()) {
        EndDocumentType();
      } else {
        AddDocumentType(text);
      }
      break;
    case evElementEnd:
      OpenNodes->drop();
      break;
    case evSystemLiteral:
    case evPublicLiteral:
      SetExternalLiteral(code, text);
      break;
    default:
      break;
  }
}

void TXMLParser::Emit(int code, const std::string& first, const std::string& second) {
  if (code == evAttribute) {
    RefuseControlCharacters(second);
    TContainer* target = AttributeTarget();
    Attributes->Set(target, std::string(first), second, RefusesRepeatedAttributes(target));
  } else if (code == evPI) {
    RefuseControlCharacters(second);
    if (CheckingNamespaces) NamespaceChecks.CheckColonFree("processing instruction", first);
    TContainer* target = AttributeTarget();
    HandOver(std::make_unique<TXMLPI>(first, second, Document), &TContainer::setPI, target);
  }
}

void TXMLParser::EmitAttribute(const TSTEntry& name, const TSTEntry& value) {
  AddAttribute(name.LexemView(), value.LexemView());
}

void TXMLParser::AddAttribute(std::string_view name, std::string_view value) {
  RefuseControlCharacters(value);
  TContainer* target = AttributeTarget();
  Attributes->SetLexed(target, name, value, RefusesRepeatedAttributes(target));
}

// What decides for each attribute is the same for all of the tag's.
void TXMLParser::AddScannedAttributes(const std::vector<TScannedAttribute>& attributes, int line) {
  if (attributes.empty()) return;
  TContainer* target = AttributeTarget();
  const bool refusesControls = StandardSyntax();
  const bool refusesRepeats = RefusesRepeatedAttributes(target);
  for (const TScannedAttribute& attribute : attributes) {
    LineNumber = line + attribute.Lines;
    if (refusesControls) RefuseControls(attribute.Value);
    Attributes->SetLexed(target, attribute.Name, attribute.Value, refusesRepeats);
  }
}

// The XML declaration's values go to the document, which holds a version
// from the start.
bool TXMLParser::RefusesRepeatedAttributes(const TContainer* target) const {
  return StandardXML && target != Document;
}

// The head as a container (element or document), or the document when the
// stack is empty.
TContainer* TXMLParser::AttributeTarget() const {
  TXMLNode* head = OpenNodes->getHead();
  if (head == nullptr) return Document;
  if (head->NodeType != ELEMENT_NODE && head->NodeType != DOCUMENT_NODE) InvalidCast();
  return static_cast<TContainer*>(head);
}

TXMLElement* TXMLParser::HeadElement() const {
  TXMLNode* head = OpenNodes->getHead();
  if (head == nullptr || head->NodeType != ELEMENT_NODE) InvalidCast();
  return static_cast<TXMLElement*>(head);
}

// The name is made into a string here, not in the caller: the grammar
// recurses once per element level and keeps its frames small.
void TXMLParser::AddElement(std::string_view name, bool lexedName) {
  TXMLElement* parent = OpenNodes->getHead() != nullptr ? HeadElement() : nullptr;
  auto element = lexedName ? std::make_unique<TXMLElement>(TXMLNode::LexedName{}, name, Document)
                           : std::make_unique<TXMLElement>(std::string(name), Document);
  TXMLElement* node = element.get();
  if (parent != nullptr) {
    parent->Nodes->appendNew(element.release());
  } else {
    HandOver(std::move(element), &TXMLDocument::setDocumentElement, Document);
    TContentFactsScope::Hold(State->ContentFacts, Document, Document->getDocumentType());
  }
  OpenNodes->push(node);
  Attributes->Reset();
}

void TXMLParser::AddText(std::string_view text) {
  CheckText(text);
  if (OpenNodes->getHead() == nullptr) return;
  TXMLElement* element = HeadElement();
  const TXMLNode* last = element->Nodes->getLast();
  element->addCharData(text, PreservingWhiteSpace);
  // Text begins with a character that is no white space, so text that left
  // no node held references that stood for white space or nothing.
  if (element->Nodes->getLast() == last && !PreservingWhiteSpace) NoteVanishedReferences(*element, text);
}

// A reference is content, which EMPTY content may not have, even where it
// leaves nothing in the tree; and a character reference to white space is
// no white space of element content (a reference to an entity whose text
// is white space is). The document type keeps the finding.
void TXMLParser::NoteVanishedReferences(const TXMLElement& element, std::string_view text) {
  TDocumentType* documentType = Document->getDocumentType();
  const TElementDecl* decl = ModelDecl(documentType, element.Name);
  if (decl == nullptr) return;
  const TContentModel* model = decl->ContentModel.get();
  const bool characterReference = text.find("&#") != std::string_view::npos;
  if (model->ContentType != ctEMPTY && (model->ContentType != ctCHILDREN || !characterReference)) return;
  documentType->ReadFindings.push_back(Format("[Element \"%s\"]: %s", element.Name,
                                              model->ContentType == ctEMPTY
                                                  ? "Element declared as EMPTY can not have a content."
                                                  : "Element declared as CHILDREN has improper content."));
}

void TXMLParser::AddDocumentType(const std::string& name) {
  TDocumentType* documentType = Document->getDocumentType();
  if (documentType != nullptr) {
    documentType->setName(name);
  } else {
    documentType =
        HandOver(std::make_unique<TDocumentType>(name, Document), &TXMLDocument::setDocumentType, Document);
  }
  OpenNodes->push(documentType);
}

void TXMLParser::EndDocumentType() {
  TDocumentType* documentType = Document->getDocumentType();
  if (ExternalDTDPending) {
    ExternalDTDPending = false;
    documentType->Retrieve();
  }
  if (CheckingNamespaces) NamespaceChecks.CheckDeclarations(*documentType);
  OpenNodes->drop();
  Attributes->SetDeclarations(documentType);
  WatchesStandaloneSpace = Document->DeclaredStandalone();
}

void TXMLParser::NoteStandaloneSpace() {
  TXMLNode* head = OpenNodes->getHead();
  TDocumentType* documentType = Document->getDocumentType();
  if (head == nullptr || head->NodeType != ELEMENT_NODE || documentType == nullptr) return;
  const TElementDecl* decl = ModelDecl(documentType, head->Name);
  if (decl == nullptr || decl->ContentModel->ContentType != ctCHILDREN || !decl->ExternallyDeclared) return;
  documentType->ReadFindings.push_back("[XML]: Wrong document standalone declaration.");
  WatchesStandaloneSpace = false;
}

void TXMLParser::SetExternalLiteral(int code, const std::string& literal) {
  auto* external = dynamic_cast<TExternalNode*>(OpenNodes->getHead());
  if (external == nullptr) InvalidCast();
  external->SetBaseDirectory(ExtractFileDir(FileName));
  if (code == evSystemLiteral) {
    // The internal subset comes first: its declarations bind, so the
    // external DTD is read at the end of the document type declaration.
    external->SystemLiteral = literal;
    ExternalDTDPending = true;
  } else {
    external->SetPublicLiteral(literal);
  }
}

// What XML 1.0 forbids and only StandardXML refuses; the lenient mode keeps
// such text as it stands.
void TXMLParser::CheckText(std::string_view text) const {
  RefuseControlCharacters(text);
  if (StandardXML && text.find("]]>") != std::string_view::npos)
    Error("The sequence \"]]>\" is not allowed in text.");
}

}  // namespace XMLParser
