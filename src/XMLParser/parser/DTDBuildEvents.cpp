// The DTD parser's build events: each recognised piece of a declaration
// becomes a declaration node of the document type, or completes the one on
// top of the open-node stack. A nil entry on the stack stands for a
// duplicate whose rest is ignored.
#include <memory>
#include <string_view>
#include <utility>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLStack.h"
#include "XMLParser/parser/DTDParser.h"

namespace XMLParser {

namespace {

struct TKeywordCode {
  std::string_view Keyword;
  std::uint8_t Code;
};

constexpr TKeywordCode AttributeTypes[] = {
    {"CDATA", atCDATA},       {"ID", atID},
    {"IDREF", atIDREF},       {"IDREFS", atIDREFS},
    {"ENTITY", atENTITY},     {"ENTITIES", atENTITIES},
    {"NMTOKEN", atNMTOKEN},   {"NMTOKENS", atNMTOKENS},
    {"NOTATION", atNOTATION}, {"(", atEnumeration},
};

constexpr TKeywordCode DefaultKinds[] = {
    {"#REQUIRED", dkRequired},
    {"#IMPLIED", dkImplied},
    {"#FIXED", dkFixed},
};

// The code of the keyword (ASCII case ignored), or 0 when it is none.
template <std::size_t N>
std::uint8_t CodeOf(const TKeywordCode (&table)[N], const std::string& text) {
  for (const TKeywordCode& entry : table) {
    if (text.size() == entry.Keyword.size() && SameTextChars(text.data(), entry.Keyword.data(), text.size()))
      return entry.Code;
  }
  return 0;
}

}  // namespace

void TDTDParser::Emit(int code, const std::string& text) {
  switch (code) {
    case evComment:
      DocType()->SetComment(new TXMLComment(text, Document));
      return;
    case evPEReference:
      return EmitPEReference(text);
    case evElementDecl:
      if (text.empty()) return Pop();
      AddAndPush(&TDocumentType::setElementDecl, Names.Get(text));
      if (auto* decl = OpenNodes->getHeadAs<TElementDecl>()) decl->ExternallyDeclared = ReadsExternalMarkup();
      return;
    case evAttDef:
      return EmitAttDef(text);
    case evEntityDecl:
      return EmitEntityDecl(text, false);
    case evNotationDecl:
      if (text.empty()) return Pop();
      return AddAndPush(&TDocumentType::SetNotationDecl, Names.Get(text));
    case evAttListDecl:
      return EmitAttListDecl(text);
    case evEntityDeclEnd:
      return EmitEntityDeclEnd();
    case evAttListDeclEnd:
      return Pop();
    case evEnumValue:
      return EmitEnumValue(text);
    case evAttType:
      return EmitAttType(text);
    case evEntityValue:
      return EmitEntityValue(text);
    case evSystemLiteral:
    case evPublicLiteral:
      return EmitExternalLiteral(code, text);
    case evNotationName:
      return EmitNotationName(text);
    default:
      return;
  }
}

void TDTDParser::Emit(int code, const std::string& text, const std::string& data) {
  switch (code) {
    case evPI:
      DocType()->SetPI(new TXMLPI(text, data, Document));
      return;
    case evAttDef:
      return EmitAttDefault(text, data);
    case evEntityDecl:
      return EmitEntityDecl(text, data == "%");
    default:
      return;
  }
}

TDocumentType* TDTDParser::DocType() {
  if (Target == nullptr && Document != nullptr) Target = Document->getDocumentType();
  if (Target == nullptr) Error("The document has no document type to hold the declarations.");
  return Target;
}

TXMLNode* TDTDParser::Head() const { return OpenNodes->getHead(); }

void TDTDParser::Pop() { OpenNodes->drop(); }

// Element declarations and notations are kept in order, duplicates too.
template <typename TDecl>
void TDTDParser::AddAndPush(void (TDocumentType::*add)(TDecl*), const TNodeName& name) {
  TDocumentType* documentType = DocType();
  OpenNodes->push(HandOver(std::make_unique<TDecl>(name, Document), add, documentType));
}

void TDTDParser::EmitAttListDecl(const std::string& elementName) {
  TDocumentType* documentType = DocType();
  TAttListDecl* list = documentType->getAttListDecl(elementName);
  if (list == nullptr) {
    list = HandOver(std::make_unique<TAttListDecl>(Names.Get(elementName), Document),
                    &TDocumentType::setAttListDecl, documentType);
  }
  OpenNodes->push(list);
}

// The first definition of an attribute stays binding: a later one is read
// but not kept.
void TDTDParser::EmitAttDef(const std::string& name) {
  auto* list = OpenNodes->getHeadAs<TAttListDecl>();
  if (list->GetAtt(name) != nullptr) {
    OpenNodes->push(nullptr);
    return;
  }
  auto def = std::make_unique<TAttDef>(Names.Get(name), Document);
  def->SetExternallyDeclared(ReadsExternalMarkup());
  OpenNodes->push(HandOver(std::move(def), &TAttListDecl::AddAtt, list));
}

void TDTDParser::EmitAttDefault(const std::string& keyword, const std::string& literal) {
  RefuseControlCharacters(literal);
  if (auto* def = OpenNodes->getHeadAs<TAttDef>()) {
    def->DefaultValue = literal;
    const std::uint8_t kind = CodeOf(DefaultKinds, keyword);
    def->DefaultKind = kind != 0 ? kind : dkDefault;
  }
  Pop();
}

void TDTDParser::EmitAttType(const std::string& text) {
  auto* def = OpenNodes->getHeadAs<TAttDef>();
  if (def == nullptr) return;
  const std::uint8_t type = CodeOf(AttributeTypes, text);
  if (type == 0) Error(Format("Unknown attribute type: \"%s\".", text));
  def->AttType = type;
  if (type == atNOTATION || type == atEnumeration) def->Enumeration = std::make_unique<TEnumeration>();
}

void TDTDParser::EmitEnumValue(const std::string& value) {
  if (auto* def = OpenNodes->getHeadAs<TAttDef>()) def->Enumeration->AddElement(Names.Get(value));
}

// A refused duplicate is freed at once; nil on the stack makes the rest of
// its declaration (value, literals, notation) go nowhere.
void TDTDParser::EmitEntityDecl(const std::string& name, bool parameter) {
  TDocumentType* documentType = DocType();
  std::unique_ptr<TCustomEntityDecl> decl;
  if (parameter) {
    decl = std::make_unique<TPEntityDecl>(name, Document);
  } else {
    decl = std::make_unique<TGEntityDecl>(name, Document);
  }
  OpenNodes->push(documentType->SetEntityDecl(decl.get()) ? decl.release() : nullptr);
}

void TDTDParser::EmitEntityValue(const std::string& literal) {
  RefuseControlCharacters(literal);
  if (auto* decl = OpenNodes->getHeadAs<TCustomEntityDecl>()) {
    decl->SetValue(literal);
    decl->SetInternal(true);
  }
}

// The head is an entity declaration or a notation. Storing the system
// literal reads an external entity's file at once, except a general
// entity's: its file is read at the end of its declaration, once an NDATA
// part has told whether it is unparsed (an unparsed entity's file is not
// XML text to read).
void TDTDParser::EmitExternalLiteral(int code, const std::string& literal) {
  auto* node = dynamic_cast<TExternalNode*>(Head());
  if (node == nullptr) return;
  if (auto* entity = dynamic_cast<TCustomEntityDecl*>(node)) entity->SetInternal(false);
  node->SetBaseDirectory(ExtractFileDir(FileName));
  if (code == evPublicLiteral) {
    node->SetPublicLiteral(literal);
    return;
  }
  if (dynamic_cast<TGEntityDecl*>(node) != nullptr) {
    node->SystemLiteral = literal;
    SystemLiteralPending = true;
  } else {
    node->SetSystemLiteral(literal);
  }
  Document->setStandalone(false);
}

void TDTDParser::EmitEntityDeclEnd() {
  if (std::exchange(SystemLiteralPending, false)) {
    if (auto* entity = OpenNodes->getHeadAs<TGEntityDecl>()) entity->SetSystemLiteral(entity->SystemLiteral);
  }
  Pop();
}

// A parameter entity has no notation and never becomes unparsed: its NDATA
// part is read and dropped.
void TDTDParser::EmitNotationName(const std::string& name) {
  if (auto* entity = dynamic_cast<TGEntityDecl*>(Head())) {
    entity->SetUnparsed(true);
    entity->SetNotation(name);
  }
}

// For a caller that has matched the name and stands at the ";": the
// replacement text becomes the input (an undeclared entity gives none).
void TDTDParser::EmitPEReference(const std::string& name) { EnterParameterEntity(name, false); }

}  // namespace XMLParser
