// Grammar rules shared by the document and DTD parsers. They report what
// they recognise through the parser's Emit, so each parser builds its own
// nodes. A matched token's text is read from PreviousToken; token texts stay
// valid for the few tokens a rule reads after them (see TSymTab::NewText).
#include <memory>
#include <utility>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/AttributeRule.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/LexAnalyzer.h"
#include "XMLParser/lexer/Tokens.h"

namespace XMLParser {

void TLexAnalyzer::ParseComment() {
  Match(tkCommentStart);
  Match(tkText);
  // Emitted before the closing match, after which PreviousToken holds the delimiter.
  Emit(evComment, PreviousToken->LexemString());
  Match(tkCommentEnd);
}

void TLexAnalyzer::ParsePI() {
  Match(tkPIStart);
  Match(tkName);
  // Copied, because PreviousToken holds the data text by the time both are emitted.
  const std::string target = PreviousToken->LexemString();
  Match(tkText);
  Emit(evPI, target, PIDataOf(PreviousToken->LexemString()));
  Match(tkPIEnd);
}

void TLexAnalyzer::ParseExternalId() {
  const std::string& keyword = CurrentToken->LexemString();
  if (SameText(keyword, "SYSTEM")) {
    Match("SYSTEM");
    Match(tkLiteral);
    Emit(evSystemLiteral, PreviousToken->LexemString());
  } else if (SameText(keyword, "PUBLIC")) {
    Match("PUBLIC");
    Match(tkLiteral);
    Emit(evPublicLiteral, PreviousToken->LexemString());
    // The system literal is optional after PUBLIC: one literal emits evPublicLiteral alone, two
    // emit evPublicLiteral and then evSystemLiteral.
    if (CurrentToken->Token == tkLiteral) {
      Match(tkLiteral);
      Emit(evSystemLiteral, PreviousToken->LexemString());
    }
  } else {
    Error(Format("Illegal occurence of \"%s\".", keyword));
  }
}

// False leaves the token unread, which lets ParseTextDecl pass over an absent version and try
// encoding next.
bool TLexAnalyzer::ParseAttribute(const std::string& name) {
  if (CurrentToken->Token != tkName || !SameText(CurrentToken->LexemString(), name)) return false;
  return ParseAnyAttribute();
}

bool TLexAnalyzer::ParseAnyAttribute() { return ParseAttributeOf(*this); }

void TLexAnalyzer::EmitAttribute(const TSTEntry& name, const TSTEntry& value) {
  Emit(evAttribute, name.LexemString(), value.LexemString());
}

// Only the emptiness test trims: " 1.0" passes it but fails the exact comparison.
void TLexAnalyzer::CheckVersion(const std::string& value) const {
  if (Trim(value).empty()) Error("Version declaration: version number required");
  if (value != "1.0") Error(Format("Version declaration: version \"%s\" is not supported.", value));
}

// Checked under standard syntax only. "UTF-8" passes; "8859-1" fails on its first character, and
// an empty name fails before value[0] is read.
void TLexAnalyzer::CheckEncodingName(const std::string& value) const {
  if (!StandardSyntax()) return;
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  bool valid = !value.empty() && isLetter(value[0]);
  for (std::size_t i = 1; valid && i < value.size(); ++i) {
    const char c = value[i];
    valid = isLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
  }
  if (!valid) Error(Format("Encoding declaration: encoding name \"%s\" is not valid.", value));
}

// The declaration may be absent, but once opened it needs an encoding, with the version optional
// and first: version="1.0" alone is an error.
void TLexAnalyzer::ParseTextDecl() {
  if (CurrentToken->Token != tkXMLDeclStart) return;
  Match(tkXMLDeclStart);
  if (ParseAttribute("version")) CheckVersion(PreviousToken->LexemString());
  if (!ParseAttribute("encoding")) Error("Encoding declaration required");
  CheckEncodingName(PreviousToken->LexemString());
  Match(tkPIEnd);
}

// PreviousToken is put back because callers such as Equal resolve a reference in the middle of a
// rule that may still need the token matched before it.
void TLexAnalyzer::ParseReference() {
  TSTEntry saved;
  saved.Copy(*PreviousToken);
  Match("%");
  Match(tkName);
  EnterParameterEntity(PreviousToken->LexemString(), true);
  PreviousToken->Copy(saved);
}

// The entity is opened while ";" is still the look-ahead, so the read inside Match(";") already
// takes its token from the replacement text. Matching first would read on in the outer input.
void TLexAnalyzer::EnterParameterEntity(const std::string& name, bool required) {
  OpenParameterEntity(name, required);
  Match(";");
}

// The replacement text is read as it stands. An external entity's text is
// read as its file's: its lines count from 1, its errors name the file, and
// the relative literals in it are found beside it.
void TLexAnalyzer::OpenParameterEntity(const std::string& name, bool required) {
  // Catches indirect loops too: if the text of a refers to b and that of b to a, the second a is
  // refused while the first is still open.
  if (Entities->Contains(name)) Error(Format("Entity \"%s\" refers to itself.", name));
  // Tested before the push, so no more than MaxEntityNesting entities are open at once.
  if (Entities->Depth() >= MaxEntityNesting) {
    Error(Format("Entity \"%s\" is nested more than %d entities deep.", name, MaxEntityNesting));
  }
  std::string text;
  const TPEntityDecl* decl = TPEntityReference::ReplacementText(Document, name, text);
  // An undeclared entity that is not required is still pushed, as an internal one, so that its end
  // is closed like any other.
  if (decl == nullptr && required) {
    Error(Format("Can't retrieve parameter entity value. Entity \"%s\" is not declared.", name));
  }
  const bool external = decl != nullptr && !decl->Internal;
  // Push must receive the outer line and file name before they are overwritten below;
  // CloseParameterEntity restores them.
  CurrentBuffer = Entities->Push(name, external, text, TEntityInputs::TPlace{LineNumber, FileName});
  if (external && !decl->GetReadFileName().empty()) {
    LineNumber = 1;
    FileName = decl->GetReadFileName();
  }
}

void TLexAnalyzer::CloseParameterEntity() {
  TInputBuffer* outer = nullptr;
  TEntityInputs::TPlace place = Entities->Pop(outer);
  LineNumber = place.Line;
  FileName = std::move(place.FileName);
  // Without an outer entity buffer, reading goes on in the main input.
  CurrentBuffer = outer != nullptr ? outer : MainBuffer;
}

// True means that CurrentBuffer has changed and the current token is used up, so the caller has to
// read another. False leaves the token standing, including the real end of the main input.
bool TLexAnalyzer::CrossesAtEndOrReference() {
  if (CurrentToken->Token == tkEndOfInput) {
    if (CurrentBuffer == MainBuffer) return false;
    CloseParameterEntity();
    return true;
  }
  if (CurrentToken->Token != '%' || !Entities->ReadsReferencesEverywhere()) return false;
  const char c = CurrentBuffer->GetChar();
  // A '%' with no name right after it, as in "<!ENTITY % name", is a plain token, so the character
  // goes back.
  if (!HasClass(c, CharClass::NameStart)) {
    CurrentBuffer->UnGetChar();
    return false;
  }
  // SplitName expects the first character of the name to be read already and held in CurrentChar.
  CurrentChar = c;
  const std::string name = SplitName();
  // The ";" is taken as a character, not matched as a token, so PreviousToken stays untouched and
  // needs no saving as in ParseReference.
  if (CurrentBuffer->GetChar() != ';') Error(Format("Illegal occurence of \"%s\"", "%" + name));
  OpenParameterEntity(name, true);
  return true;
}

}  // namespace XMLParser
