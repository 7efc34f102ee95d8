#include <string>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/DocumentType.h"

namespace XMLParser {

TXMLText* TXMLDocument::createTextLiteral(std::string_view literal) {
  return new TXMLText(std::string(literal), this);
}

// The literals are stored as fields: setting the system literal through
// SetSystemLiteral would read the DTD file it names.
TDocumentType* TXMLDocument::createDocumentType(const std::string& name, const std::string& publicId,
                                                const std::string& systemId) {
  auto* documentType = new TDocumentType(name, this);
  documentType->PublicLiteral = publicId;
  documentType->SystemLiteral = systemId;
  return documentType;
}

}  // namespace XMLParser
