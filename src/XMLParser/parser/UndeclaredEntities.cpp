// General entity references that name no declared entity: an error of the
// document read with StandardXML where XML makes it one, and otherwise text
// as written (which validation reports).
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

// Whether a reference to an entity declared nowhere makes the document not
// well-formed, as XML has it: in a document without a DTD, one declared
// standalone, or one whose DTD is its internal subset alone and uses no
// parameter entities. Elsewhere the declaration might stand in what a
// processor need not read, and the reference only makes it not valid.
bool UndeclaredIsMalformed(const TXMLDocument& document) {
  const TDocumentType* documentType = document.getDocumentType();
  return documentType == nullptr || document.DeclaredStandalone() ||
         !documentType->MayDeclareEntitiesUnread();
}

}  // namespace

// Replacement text parsed for a reference is read by a parser of its own;
// the parser of the document that refers to it is told.
void TXMLParser::NoteUndeclaredEntity(const std::string& name) {
  if (ReferringDocument != nullptr) {
    if (ReferringDocument->Parser != nullptr) ReferringDocument->Parser->NoteUndeclaredEntity(name);
    return;
  }
  if (ReadingDocument && Document != nullptr && StandardXML && UndeclaredIsMalformed(*Document))
    Error(Format("Entity \"%s\" is not declared.", name));
}

}  // namespace XMLParser
