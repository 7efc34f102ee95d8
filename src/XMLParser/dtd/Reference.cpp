#include "XMLParser/dtd/Reference.h"

#include <typeinfo>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/CharacterReference.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/ContentFacts.h"
#include "XMLParser/parser/XMLParser.h"
#include "XMLParser/validation/NormalizeExpansion.h"

namespace XMLParser {

namespace {

TCustomEntityDecl* DeclaredEntity(const TXMLDocument* document, const std::string& name, bool parameter) {
  const TDocumentType* documentType = document != nullptr ? document->getDocumentType() : nullptr;
  if (documentType == nullptr) return nullptr;
  if (parameter) return documentType->GetPEntityDecl(name);
  return documentType->GetGEntityDecl(name);
}

// The library's own classes are told by their type alone; a cast answers
// for classes derived from them.
bool IsParameterReference(const TCustomReference& ref) {
  const std::type_info& type = typeid(ref);
  if (type == typeid(TPEntityReference)) return true;
  if (type == typeid(TGEntityReference) || type == typeid(TCharReference)) return false;
  return dynamic_cast<const TPEntityReference*>(&ref) != nullptr;
}

char DestinationOf(const TCustomEntityDecl* decl) {
  if (decl == nullptr) return rdUndeclared;
  if (IsParameterEntity(*decl)) return rdParameterEntity;
  const auto* general = NodeAs<const TGEntityDecl>(decl);
  if (general == nullptr) return 0;
  if (general->Unparsed) return rdUnparsedEntity;
  return general->Internal ? rdInternalEntity : rdExternalEntity;
}

// Copies the declared entity's value into ref and normalizes it by ref's own
// rules while the entity counts as being expanded. Normalizes also when the
// name is not declared (the value is left as it was then).
bool RetrieveDeclared(TCustomReference& ref) {
  const bool parameter = IsParameterReference(ref);
  const TCustomEntityDecl* decl = DeclaredEntity(ref.OwnerDocument, ref.Name, parameter);
  // A general entity whose external text was not read stays a reference.
  if (decl != nullptr && !parameter && !decl->HasText()) return false;
  if (decl != nullptr) ref.Value = decl->Value;
  TEntityScope scope(ref, decl);
  ref.Normalize();
  return decl != nullptr;
}

}  // namespace

TCustomReference::TCustomReference(const std::string& name, TXMLDocument* document, bool parameter)
    : TXMLNode(name, ENTITY_REFERENCE_NODE, document) {
  DestType = (!Name.empty() && Name[0] == '#') ? rdCharacter
                                               : DestinationOf(DeclaredEntity(document, Name, parameter));
}

bool TGEntityReference::Retrieve() {
  // The predefined entities win over any declaration of their names.
  char character = 0;
  if (PredefinedEntityCharacter(Name, character)) {
    Value = std::string(1, character);
    return true;
  }
  return RetrieveDeclared(*this);
}

// The parser lives only for this call: the document it leaves (also after
// a failure) no longer names it once it is gone.
void TGEntityReference::ParseReference(TXMLDocument*& document) {
  delete document;
  document = nullptr;
  document = new TXMLDocument();
  TXMLParser parser(nullptr);
  parser.SetParserMode('e');
  // The content is held to the rules the document that refers to it is read by.
  const TXMLParser* reader = OwnerDocument != nullptr ? OwnerDocument->Parser : nullptr;
  parser.StandardXML = reader != nullptr && reader->StandardXML;
  parser.PreserveWhiteSpace = reader != nullptr && reader->PreserveWhiteSpace;
  parser.SetReferringDocument(OwnerDocument);
  TStringStream text(Value);
  // Replacement text has no place in a file: the reader that met the
  // reference gives the error its own.
  try {
    parser.Parse(&text, document);
  } catch (const EXMLParserError& error) {
    throw EXMLParserError(error.Message);
  }
}

bool TPEntityReference::Retrieve() { return RetrieveDeclared(*this); }

std::uint32_t TCharReference::CodePoint() const {
  TContentFacts facts;
  return TCharacterReferenceEncoder(OwnerDocument, facts).CodePoint(Name.str());
}

std::size_t TCharReference::KeptReferenceAt(std::string_view value, std::size_t at,
                                            const TXMLDocument* document, std::uint32_t& codePoint) {
  if (at + 3 >= value.size() || value[at] != '&' || value[at + 1] != '#') return 0;
  const std::size_t semicolon = value.find(';', at);
  if (semicolon == std::string_view::npos) return 0;
  const std::string_view name = value.substr(at + 1, semicolon - at - 1);
  TContentFacts facts;
  TCharacterReferenceEncoder encoder(document, facts);
  if (!encoder.Keeps(name)) return 0;
  codePoint = encoder.CodePoint(name);
  return semicolon + 1 - at;
}

bool TPEntityReference::RetrieveText() { return ReplacementText(OwnerDocument, Name, Value) != nullptr; }

const TPEntityDecl* TPEntityReference::ReplacementText(TXMLDocument* document, const std::string& name,
                                                       std::string& text) {
  const TDocumentType* documentType = document != nullptr ? document->getDocumentType() : nullptr;
  const TPEntityDecl* decl = documentType != nullptr ? documentType->GetPEntityDecl(name) : nullptr;
  if (decl == nullptr) return nullptr;
  const TEntityScope scope(*decl, decl);
  text = decl->Value;
  return decl;
}

// Each call removes one more leading character from Name, as the first one
// drops the '#'; the x of a hexadecimal reference goes with it. A character
// the document's encoding cannot hold leaves the reference as it was: it
// stays a reference where it stands.
bool TCharReference::Retrieve() {
  if (Name.empty()) return false;
  // The character's bytes in the document's encoding; a reference that names
  // no character raises.
  std::string bytes = CharacterReferenceBytes("#" + Name.substr(1), OwnerDocument);
  if (bytes.empty()) return false;
  Value = std::move(bytes);
  Name.eraseFront(1);
  if (!Name.empty() && (Name[0] == 'x' || Name[0] == 'X')) Name.eraseFront(1);
  return true;
}

}  // namespace XMLParser
