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

void TDTDParser::ParseElDecl() {
  Match(tkElementDeclStart);
  RMatch(tkName);
  Emit(evElementDecl, Matched());
  ParseContentSpec();
  Emit(evElementDecl, std::string());
  Match(tkTagClose);
}

// The content-model parser continues on this parser's input and hands it
// back, also when it fails; it attaches the model to the declaration on top
// of the open-node stack.
void TDTDParser::ParseContentSpec() { LendAnalyzerState<TContentModelParser>(*this); }

void TDTDParser::ParseAttrDecl() {
  Match(tkAttlistDeclStart);
  RMatch(tkName);
  Emit(evAttListDecl, Matched());
  while (Equal(CurrentToken->Token, tkName)) ParseAttDef();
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
  Match(tkEntityDeclStart);
  ParseEntityName();
  ParseEntityDef();
  Match(tkTagClose);
  Emit(evEntityDeclEnd, std::string());
}

// The declaration is registered (or refused) before its value is read.
void TDTDParser::ParseEntityName() {
  if (CurrentToken->Token == '%') {
    Match("%");
    RMatch(tkName);
    Emit(evEntityDecl, Matched(), "%");
  } else {
    RMatch(tkName);
    Emit(evEntityDecl, Matched(), std::string());
  }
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
  Match(tkNotationDeclStart);
  RMatch(tkName);
  Emit(evNotationDecl, Matched());
  ParseExternalId();
  Match(tkTagClose);
  Emit(evNotationDecl, std::string());
}

}  // namespace XMLParser
