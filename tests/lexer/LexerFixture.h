#pragma once

#include <XMLParser/XMLParser.h>

#include <string>
#include <vector>

namespace XMLParserTest {

// Runs the document lexer over a text: the splitters one at a time, or
// whole token streams.
class TLexerRun {
 public:
  explicit TLexerRun(const std::string& text) : Stream(text), Lexer(nullptr) {
    Lexer.Init();
    Lexer.CurrentBuffer->Init(&Stream);
  }
  ~TLexerRun() { Lexer.Finalize(); }

  // Reads the first character as the lexers do before choosing a splitter.
  XMLParser::TXMLParser& AtFirstChar() {
    Lexer.CurrentChar = Lexer.CurrentBuffer->GetChar();
    return Lexer;
  }
  // What is left of the input.
  std::string Rest() {
    std::string rest;
    for (char c = Lexer.CurrentBuffer->GetChar(); c != '\x03'; c = Lexer.CurrentBuffer->GetChar()) rest += c;
    return rest;
  }
  // "code:lexeme" of every token up to the end of input.
  std::vector<std::string> Tokens(int firstPrevious = 0) {
    std::vector<std::string> tokens;
    Lexer.CurrentToken->SetValues(firstPrevious, nullptr, -1);
    for (Lexer.LexAn(); Lexer.CurrentToken->Token != XMLParser::tkEndOfInput; Lexer.LexAn()) {
      tokens.push_back(std::to_string(Lexer.CurrentToken->Token) + ":" + Lexer.CurrentToken->LexemString());
    }
    return tokens;
  }

  XMLParser::TStringStream Stream;
  XMLParser::TXMLParser Lexer;
};

}  // namespace XMLParserTest
