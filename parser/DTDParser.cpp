// The DTD parser's lexer and entry points. Its grammar is not built yet:
// ParseDTDContent skips the declarations up to the "]" that ends an
// internal subset (or the end of the input), honouring literals and comments,
// so that a document with an internal subset parses and its line numbers
// stay right.
#include "parser/DTDParser.h"

#include "framework/Stream.h"
#include "lexer/Tokens.h"

namespace XMLParser {

TDTDParser::TDTDParser(TComponent* owner) : TLexAnalyzer(owner) {}

TDTDParser::~TDTDParser() = default;

void TDTDParser::Parse(TStream* stream, TXMLDocument*& document) {
  struct TFinalizer {
    TLexAnalyzer& Lexer;
    ~TFinalizer() { Lexer.Finalize(); }
  };
  Document = document;
  Init();
  TFinalizer finalizer{*this};
  CurrentBuffer->Init(stream);
  LexAn();
  ParseTextDecl();
  ParseDTDContent();
}

void TDTDParser::Parse(const TAnalyzerState& state, TXMLDocument*& document) {
  Document = document;
  SetAnalyzerState(state);
  ParseTextDecl();
  ParseDTDContent();
}

void TDTDParser::Parse(const std::string& fileName, TXMLDocument*& document) {
  FileName = fileName;
  TFileStream stream(fileName, fmOpenRead | fmShareDenyNone);
  Parse(&stream, document);
}

void TDTDParser::LexAn() {
  PreviousToken->Copy(*CurrentToken);
  const char c = SkipWhiteSpace();
  CurrentChar = c;
  if (PreviousToken->Token == tkCommentStart) {
    SetTextToken(tkText, SplitComment());
  } else if (c == '<') {
    SetDelimiterToken(SplitSTag());
  } else {
    LexCommonToken(c, true);
  }
}

void TDTDParser::Emit(int, const std::string&) {}

void TDTDParser::Emit(int, const std::string&, const std::string&) {}

int TDTDParser::ParseDTDContent() {
  for (;;) {
    const int token = CurrentToken->Token;
    if (token == ']' || token == tkEndOfInput) return token;
    if (token == tkCommentStart) {
      ParseComment();
    } else {
      LexAn();
    }
  }
}

}  // namespace XMLParser
