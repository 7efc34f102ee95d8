// The matching primitives: test and consume the look-ahead token, return to
// the main input when replacement text is used up, and resolve a
// parameter-entity reference where a token is expected (R- and Equal forms).
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/LexAnalyzer.h"
#include "XMLParser/lexer/Tokens.h"

namespace XMLParser {

bool TLexAnalyzer::MatchesText(const std::string& text) const {
  return SameText(CurrentToken->LexemString(), text);
}

void TLexAnalyzer::ReturnFromReplacementTexts() {
  while (CurrentToken->Token == tkEndOfInput && CurrentBuffer != MainBuffer) {
    CloseParameterEntity();
    SkipEmpty();
  }
}

// A replacement text may end right after the token matched, and the main
// input with it (a DTD that ends with a reference): that ends the input like
// any other end, it is not an error until a further token is needed.
void TLexAnalyzer::Match(int token) {
  if (!MatchesToken(token)) MismatchError();
  LexAn();
  ReturnFromReplacementText();
}

void TLexAnalyzer::Match(const std::string& text) {
  if (!MatchesText(text)) MismatchError();
  LexAn();
  ReturnFromReplacementText();
}

void TLexAnalyzer::Match(int token1, int token2) {
  if (!MatchesToken(token1) && !MatchesToken(token2)) MismatchError();
  LexAn();
  ReturnFromReplacementText();
}

// The matching token is consumed (false), or a parameter-entity reference
// in its place resolved, after which the caller matches again (true).
bool TLexAnalyzer::ConsumeOrResolve(bool fits) {
  if (fits) {
    LexAn();
    return false;
  }
  if (CurrentToken->Token != '%') MismatchError();
  ParseReference();
  return true;
}

void TLexAnalyzer::RMatch(int token) {
  if (ConsumeOrResolve(MatchesToken(token))) Match(token);
  ReturnFromReplacementText();
}

void TLexAnalyzer::RMatch(const std::string& text) {
  if (ConsumeOrResolve(MatchesText(text))) Match(text);
  ReturnFromReplacementText();
}

void TLexAnalyzer::RMatch(int token1, int token2) {
  if (ConsumeOrResolve(MatchesToken(token1) || MatchesToken(token2))) Match(token1, token2);
  ReturnFromReplacementText();
}

bool TLexAnalyzer::Equal(int current, int expected) {
  if (current == expected) return true;
  if (current != '%') return false;
  ParseReference();
  return CurrentToken->Token == expected;
}

bool TLexAnalyzer::Equal(const std::string& current, const std::string& expected) {
  if (SameText(current, expected)) return true;
  if (current != "%") return false;
  ParseReference();
  return MatchesText(expected);
}

void TLexAnalyzer::SkipEmpty() {
  TSTEntry saved;
  saved.Copy(*PreviousToken);
  LexAn();
  PreviousToken->Copy(saved);
}

}  // namespace XMLParser
