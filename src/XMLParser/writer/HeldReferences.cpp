#include "XMLParser/writer/HeldReferences.h"

#include <string>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dtd/CharacterReference.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"

namespace XMLParser {

namespace {

bool IsCharacterReference(std::string_view reference) { return reference.size() > 1 && reference[1] == '#'; }

// The name between '&' and ';'.
std::string NameOf(std::string_view reference) {
  return std::string(reference.substr(1, reference.size() - 2));
}

const TCustomEntityDecl* Declared(const TXMLNode& node, const std::string& name) {
  const TDocumentType* documentType =
      node.OwnerDocument != nullptr ? node.OwnerDocument->getDocumentType() : nullptr;
  return documentType != nullptr ? documentType->GetGEntityDecl(name) : nullptr;
}

// A character reference that the reader keeps is one the document's
// encoding cannot hold.
bool KeptCharacterReference(const TXMLNode& node, std::string_view reference) {
  return IsKeptCharacterReference(NameOf(reference), node.OwnerDocument);
}

// A reference to a name no entity declares is well-formed, and kept by the
// reader, only where the declaration may stand in what was not read; the
// document written declares itself standalone when it was read so.
bool KeptUndeclared(const TXMLNode& node) {
  const TXMLDocument* document = node.OwnerDocument;
  const TDocumentType* documentType = document != nullptr ? document->getDocumentType() : nullptr;
  return documentType != nullptr && !document->getStandalone() && documentType->MayDeclareEntitiesUnread();
}

}  // namespace

bool KeptInContent(const TXMLNode& node, std::string_view reference) {
  if (IsCharacterReference(reference)) return KeptCharacterReference(node, reference);
  const std::string name = NameOf(reference);
  char character = 0;
  return !PredefinedEntityCharacter(name, character) && Declared(node, name) == nullptr &&
         KeptUndeclared(node);
}

// One look-up of the name serves both questions: kept undeclared, or
// declared without a replacement text.
bool KeptInText(const TXMLNode& node, std::string_view reference) {
  if (IsCharacterReference(reference)) return KeptCharacterReference(node, reference);
  const std::string name = NameOf(reference);
  const TCustomEntityDecl* decl = Declared(node, name);
  char character = 0;
  if (decl == nullptr) return !PredefinedEntityCharacter(name, character) && KeptUndeclared(node);
  const auto* general = dynamic_cast<const TGEntityDecl*>(decl);
  return general != nullptr && !general->Unparsed && !general->HasText();
}

bool KeptInEntityValue(const TXMLNode& entity, std::string_view reference) {
  if (IsCharacterReference(reference)) return KeptCharacterReference(entity, reference);
  const TCustomEntityDecl* decl = Declared(entity, NameOf(reference));
  if (decl == nullptr) return true;
  const auto* general = dynamic_cast<const TGEntityDecl*>(decl);
  return general != nullptr && !general->Unparsed;
}

}  // namespace XMLParser
