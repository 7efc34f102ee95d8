// Placeholder definitions of the validation operations until validation is
// built; they find nothing.
#include "dom/Element.h"
#include "dom/XMLNode.h"
#include "dtd/AttDef.h"
#include "dtd/AttListDecl.h"
#include "dtd/DocumentType.h"
#include "dtd/ElementDecl.h"
#include "dtd/EntityDecl.h"
#include "parser/XMLParser.h"

namespace XMLParser {

void TXMLNode::Validate() {}
void TXMLElement::Validate() {}
void TDocumentType::Validate() {}
void TCustomEntityDecl::Validate() {}
void TGEntityDecl::Validate() {}
void TElementDecl::Validate(TXMLElement*) {}
void TAttListDecl::Validate(TXMLElement*) {}
void TAttDef::Validate(TXMLAttr*) {}

bool TXMLParser::Validate(TXMLDocument*& doc) {
  Errors->Clear();
  return doc != nullptr;
}

}  // namespace XMLParser
