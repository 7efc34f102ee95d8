// The document lexer: one token of look-ahead for the document grammar.
#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

// Character data can follow only the end of a tag or of other markup.
bool EndsMarkup(int token) {
  switch (token) {
    case tkTagClose:
    case tkEmptyTagClose:
    case tkCommentEnd:
    case tkPIEnd:
    case tkCDataEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TXMLParser::LexAn() {
  AdvanceTokens();
  if (LexPIData()) return;
  const int previous = PreviousToken->Token;
  const char c = SkipWhiteSpace();
  CurrentChar = c;
  if (previous == tkCDataStart) {
    SetTextToken(tkText, SplitCDSec());
  } else if (previous == tkCommentStart) {
    SetTextToken(tkText, SplitComment());
  } else if (c == '<') {
    SetDelimiterToken(STagToken());
  } else if (HasClass(c, CharClass::CharData) && EndsMarkup(previous)) {
    SetCutToken(tkText, CutCharData());
  } else {
    LexCommonToken(c, false);
    NoteTargetRead(previous);
  }
}

}  // namespace XMLParser
