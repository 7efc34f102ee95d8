// The declaration rules of the DTD grammar. A parameter-entity reference is
// expanded where a rule tests with RMatch or Equal, and only there: the "%"
// of a parameter-entity declaration, the attribute type and the default
// keywords are tested directly. Punctuation is matched by token code, so a
// literal that reads "(" is no parenthesis.
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/LexerScopes.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/parser/ContentModelParser.h"
#include "XMLParser/parser/DTDParser.h"

namespace XMLParser {

namespace {

std::string NestingFinding(const char* kind, const std::string& name) {
  return Format("[DTD]: The %s declaration of \"%s\" begins and ends in different parameter-entity texts.",
                kind, name);
}

}  // namespace

void TDTDParser::ParseElDecl() {
  const std::uint32_t opened = CurrentText();
  Match(tkElementDeclStart);
  RMatch(tkName);
  const std::string name = Matched();
  Emit(evElementDecl, name);
  ParseContentSpec();
  Emit(evElementDecl, std::string());
  NoteNesting(opened, [&] { return NestingFinding("element", name); });
  Match(tkTagClose);
}

// The content-model parser continues on this parser's input and hands it
// back, also when it fails; it attaches the model to the declaration on top
// of the open-node stack.
void TDTDParser::ParseContentSpec() { LendAnalyzerState<TContentModelParser>(*this); }

void TDTDParser::ParseAttrDecl() {
  const std::uint32_t opened = CurrentText();
  Match(tkAttlistDeclStart);
  RMatch(tkName);
  const std::string name = Matched();
  Emit(evAttListDecl, name);
  while (Equal(CurrentToken->Token, tkName)) ParseAttDef();
  NoteNesting(opened, [&] { return NestingFinding("attribute-list", name); });
  Match(tkTagClose);
  Emit(evAttListDeclEnd, std::string());
}

void TDTDParser::ParseAttDef() {
  RMatch(tkName);
  Emit(evAttDef, Matched());
  // Before the type is consumed: this sets it, or rejects an unknown one.
  Emit(evAttType, CurrentToken->LexemString());
  ParseAttType();
  ParseDefaultDecl();
}

void TDTDParser::ParseAttType() {
  if (CurrentToken->Token != tkName) {
    ParseEnumType();
  } else if (SameText(CurrentToken->LexemString(), "NOTATION")) {
    ParseNotationType();
  } else {
    RMatch(std::string(CurrentToken->LexemString()));
  }
}

void TDTDParser::ParseDefaultDecl() {
  switch (CurrentToken->Token) {
    case tkRequired:
    case tkImplied:
      Match(CurrentToken->Token);
      Emit(evAttDef, Matched(), std::string());
      return;
    case tkFixed:
      Match(tkFixed);
      RMatch(tkLiteral);
      Emit(evAttDef, "#FIXED", Matched());
      return;
    case tkLiteral:
      Match(tkLiteral);
      Emit(evAttDef, std::string(), Matched());
      return;
    default:
      Error("Attribute defaults required or incorrect.");
  }
}

void TDTDParser::ParseEnumType() {
  Match('(');
  RMatch(tkName, tkNameToken);
  Emit(evEnumValue, Matched());
  while (Equal(CurrentToken->Token, '|')) {
    RMatch('|');
    RMatch(tkName, tkNameToken);
    Emit(evEnumValue, Matched());
  }
  RMatch(')');
}

void TDTDParser::ParseNotationType() {
  RMatch("NOTATION");
  RMatch('(');
  RMatch(tkName);
  Emit(evEnumValue, Matched());
  while (Equal(CurrentToken->Token, '|')) {
    RMatch('|');
    RMatch(tkName);
    Emit(evEnumValue, Matched());
  }
  RMatch(')');
}

void TDTDParser::ParseEntityDecl() {
  const std::uint32_t opened = CurrentText();
  Match(tkEntityDeclStart);
  const std::string name = ParseEntityName();
  ParseEntityDef();
  NoteNesting(opened, [&] { return NestingFinding("entity", name); });
  Match(tkTagClose);
  Emit(evEntityDeclEnd, std::string());
}

// The declaration is registered (or refused) before its value is read.
std::string TDTDParser::ParseEntityName() {
  const bool parameter = CurrentToken->Token == '%';
  if (parameter) Match("%");
  RMatch(tkName);
  const std::string name = Matched();
  Emit(evEntityDecl, name, parameter ? "%" : std::string());
  return name;
}

void TDTDParser::ParseEntityDef() {
  if (Equal(CurrentToken->Token, tkLiteral)) {
    RMatch(tkLiteral);
    Emit(evEntityValue, Matched());
    return;
  }
  if (!Equal(CurrentToken->Token, tkName)) {
    Error(Format("Illegal occurence of \"%s\".", CurrentToken->LexemString()));
  }
  ParseExternalId();
  if (Equal(CurrentToken->LexemString(), "NDATA")) {
    RMatch("NDATA");
    RMatch(tkName);
    Emit(evNotationName, Matched());
  }
}

void TDTDParser::ParseNotation() {
  const std::uint32_t opened = CurrentText();
  Match(tkNotationDeclStart);
  RMatch(tkName);
  const std::string name = Matched();
  Emit(evNotationDecl, name);
  ParseExternalId();
  NoteNesting(opened, [&] { return NestingFinding("notation", name); });
  Match(tkTagClose);
  Emit(evNotationDecl, std::string());
}

}  // namespace XMLParser
