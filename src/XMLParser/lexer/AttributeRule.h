#pragma once

#include "XMLParser/lexer/LexAnalyzer.h"
#include "XMLParser/lexer/STEntry.h"
#include "XMLParser/lexer/Tokens.h"

namespace XMLParser {

// Each step is Match's for a token already tested: the next token, and back
// to the main input when replacement text is used up. The usual form, a
// value that follows in the same block, is read without its "=" and literal
// tokens.
template <typename Lexer>
bool TLexAnalyzer::ParseAttributeOf(Lexer& lexer) {
  if (lexer.CurrentToken->Token != tkName) return false;
  TSTEntry& name = lexer.AttributeName;
  name.Copy(*lexer.CurrentToken);
  if (!lexer.LexAttributeValue()) {
    lexer.LexAn();
    lexer.ReturnFromReplacementText();
    if (lexer.CurrentToken->Token != '=') lexer.MismatchError();
    lexer.LexAn();
    lexer.ReturnFromReplacementText();
    if (lexer.CurrentToken->Token != tkLiteral) lexer.Error("Attribute value required or incorrect");
  }
  lexer.LexAn();
  lexer.ReturnFromReplacementText();
  lexer.EmitAttribute(name, *lexer.PreviousToken);
  return true;
}

}  // namespace XMLParser
