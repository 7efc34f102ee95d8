// The document: the root of a tree with its prolog values and node factory, the
// DOM implementation it answers feature queries with, and document fragments.

#include "XMLParser/dom/Document.h"

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/DOMImplementation.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NameCache.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ParserBinding.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

TXMLDocument::TXMLDocument()
    : TContainer("", DOCUMENT_NODE, this),
      Implementation(std::make_unique<TDOMImplementation>(this)),
      LexedNames(std::make_unique<TNameCache>()) {
  addVersionAttribute();
}

// The nodes go first, then the implementation object.
TXMLDocument::~TXMLDocument() {
  if (Binding != nullptr) Binding->DocumentUnbound(this);
  Nodes->Clear();
}

void TXMLDocument::BindParser(TXMLParser* parser, TParserBinding* binding) {
  if (Binding != binding) {
    if (Binding != nullptr) Binding->DocumentUnbound(this);
    Binding = binding;
  }
  Parser = parser;
}

void TXMLDocument::ParserDestroyed(const TXMLParser* parser) noexcept {
  if (Parser == parser) Parser = nullptr;
  Binding = nullptr;
}

// The list object stays the same, so pointers to it held by callers remain
// valid; Parser, IDAttributes, Implementation and WriteMode are kept.
void TXMLDocument::Clear() {
  Nodes->Clear();
  StandaloneDeclared = false;
  TextEncoding.clear();
  SourceEncoding.clear();
  KeptUndeclaredReferences = false;
  addVersionAttribute();
}

void TXMLDocument::addVersionAttribute() {
  HandOver(std::make_unique<TXMLAttr>("version", "1.0", this, true), &TXMLDocument::setAttributeNode, this);
}

void TXMLDocument::setVersion(const std::string& s) { setAttribute("version", s); }

std::string TXMLDocument::getVersion() const { return getAttribute("version"); }

void TXMLDocument::setEncoding(const std::string& s) { setAttribute("encoding", s); }

std::string TXMLDocument::getEncoding() const { return getAttribute("encoding"); }

void TXMLDocument::setStandalone(bool flag) { setAttribute("standalone", flag ? "yes" : "no"); }

bool TXMLDocument::getStandalone() const { return SameText(getAttribute("standalone"), "yes"); }

void TXMLDocument::setDocumentElement(TXMLElement* element) {
  if (Nodes->getRoot(ELEMENT_NODE) != nullptr) {
    throw EDOMException(INVALID_CHARACTER_ERR,
                        "TXMLDocument.setDocumentElement: documentElement alredy exists");
  }
  Nodes->appendChild(element);
}

TXMLElement* TXMLDocument::getDocumentElement() const {
  return firstOfType<TXMLElement>(Nodes->getFirst(), ELEMENT_NODE);
}

// Placed before the document element; appended while there is none.
void TXMLDocument::setDocumentType(TDocumentType* documentType) {
  Nodes->insertBefore(documentType, getDocumentElement());
}

TDocumentType* TXMLDocument::getDocumentType() const {
  return firstOfType<TDocumentType>(Nodes->getFirst(), DOCUMENT_TYPE_NODE);
}

TXMLElement* TXMLDocument::createElement(const std::string& name) { return new TXMLElement(name, this); }

TDocumentFragment* TXMLDocument::createDocumentFragment() { return new TDocumentFragment(this); }

TXMLText* TXMLDocument::createTextNode(const std::string& data) { return new TXMLText(data, this); }

TXMLComment* TXMLDocument::createComment(const std::string& data) { return new TXMLComment(data, this); }

TXMLCData* TXMLDocument::createCDATASection(const std::string& data) { return new TXMLCData(data, this); }

TXMLPI* TXMLDocument::createProcessingInstruction(const std::string& target, const std::string& data) {
  return new TXMLPI(target, data, this);
}

TXMLAttr* TXMLDocument::createAttribute(const std::string& name, const std::string& value) {
  return new TXMLAttr(name, value, this);
}

TGEntityReference* TXMLDocument::createEntityReference(const std::string& name) {
  return new TGEntityReference(name, this);
}

// Answers by the values of the document's attributes, so the standard
// "version" attribute makes a query for "1.0" true whatever the feature.
bool TDOMImplementation::hasFeature(const std::string& /*feature*/, const std::string& version) const {
  if (Document == nullptr) return false;
  for (TXMLNode* attr = Document->Nodes->getRoot(ATTRIBUTE_NODE); attr != nullptr;
       attr = attr->nextSibling()) {
    if (attr->Value == version) return true;
  }
  return false;
}

TDocumentFragment::TDocumentFragment(TXMLDocument* document)
    : TXMLNode("", DOCUMENT_FRAGMENT_NODE, document),
      Nodes(std::make_unique<TNodeList>(document, nullptr, this)) {}

TDocumentFragment::~TDocumentFragment() = default;

}  // namespace XMLParser
