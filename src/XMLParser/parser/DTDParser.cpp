// The DTD parser's entry points, its lexer and the dispatch over the
// declarations of a DTD.
#include "XMLParser/parser/DTDParser.h"

#include "XMLParser/framework/Stream.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/LexerScopes.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

TDTDParser::TDTDParser(TComponent* owner) : TLexAnalyzer(owner) {}

TDTDParser::~TDTDParser() = default;

void TDTDParser::Parse(TStream* stream, TXMLDocument*& document) { ParseInput(stream, false, document); }

void TDTDParser::ParseInput(TStream* stream, bool file, TXMLDocument*& document) {
  SetTarget(document);
  const TLexingScope lexing(*this);
  Entities->SetExternalBase(true);
  if (file) {
    StartInput(stream);
  } else {
    CurrentBuffer->Init(stream);
  }
  // Replacement text without a file of its own leaves the place of its
  // errors to the parse that reads the reference.
  try {
    LexAn();
    ParseTextDecl();
    ParseDTDContent();
  } catch (EXMLParserError& error) {
    if (file || !FileName.empty()) PlaceError(error);
    throw;
  }
}

// Borrows the caller's lexing objects; the caller takes them back.
void TDTDParser::Parse(const TAnalyzerState& state, TXMLDocument*& document) {
  SetTarget(document);
  SetAnalyzerState(state);
  try {
    // An XML declaration stands only at the start of the document.
    if (!StandardSyntax()) ParseTextDecl();
    ParseDTDContent();
  } catch (EXMLParserError& error) {
    PlaceError(error);
    throw;
  }
}

void TDTDParser::Parse(const std::string& fileName, TXMLDocument*& document) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyNone);
  ParseFileText(&stream, fileName, document);
}

void TDTDParser::ParseFileText(TStream* stream, const std::string& fileName, TXMLDocument*& document) {
  FileName = fileName;
  ParseInput(stream, true, document);
}

void TDTDParser::SetTarget(TXMLDocument* document) {
  Document = document;
  Target = nullptr;
}

void TDTDParser::LexAn() {
  AdvanceTokens();
  if (LexPIData()) return;
  do {
    CutToken();
  } while (CrossesEntityBoundary());
}

void TDTDParser::CutToken() {
  const char c = SkipWhiteSpace();
  CurrentChar = c;
  if (PreviousToken->Token == tkCommentStart) {
    SetTextToken(tkText, SplitComment());
  } else if (c == '<') {
    SetDelimiterToken(STagToken());
  } else {
    LexCommonToken(c, true);
    NoteTargetRead(PreviousToken->Token);
  }
}

int TDTDParser::ParseDTDContent() {
  for (;;) {
    switch (CurrentToken->Token) {
      case tkElementDeclStart:
        ParseElDecl();
        break;
      case tkAttlistDeclStart:
        ParseAttrDecl();
        break;
      case tkEntityDeclStart:
        ParseEntityDecl();
        break;
      case tkNotationDeclStart:
        ParseNotation();
        break;
      case tkPIStart:
        ParsePI();
        break;
      case tkCommentStart:
        ParseComment();
        break;
      case '%':
        ParseReference();
        break;
      case tkSectionStart:
        ParseConditionalSect();
        break;
      default:
        return CurrentToken->Token;
    }
  }
}

}  // namespace XMLParser
