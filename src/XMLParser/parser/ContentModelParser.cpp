// The content-model parser's entry points, its lexer and its grammar: EMPTY,
// ANY, mixed content, or a parenthesised group of names with one kind of
// separator and occurrence marks.
#include "XMLParser/parser/ContentModelParser.h"

#include <memory>

#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/LexerScopes.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLStack.h"

namespace XMLParser {

TContentModelParser::TContentModelParser(TComponent* owner) : TLexAnalyzer(owner) {}

TContentModelParser::~TContentModelParser() = default;

void TContentModelParser::Parse(const std::string& text, TContentModel*& model) {
  const TLexingScope lexing(*this);
  CurrentBuffer->InitOwned(std::make_unique<TStringStream>(text));
  delete model;
  model = nullptr;
  OpenNodes->push(nullptr);
  LexAn();
  try {
    ParseContentModel();
    // What follows the model is not part of it.
    if (CurrentToken->Token != tkEndOfInput) MismatchError();
  } catch (...) {
    DiscardPartialTree();
    throw;
  }
  model = OpenNodes->getHeadAs<TContentModel>();
  OpenNodes->drop();
}

// Continues on the caller's input from its current token; the caller takes
// its state back afterwards.
void TContentModelParser::Parse(const TAnalyzerState& state, TXMLDocument*& document) {
  Document = document;
  SetAnalyzerState(state);
  ParseContentModel();
}

void TContentModelParser::DiscardPartialTree() {
  TXMLNode* outermost = nullptr;
  while (Head() != nullptr) {
    outermost = Head();
    OpenNodes->drop();
  }
  delete outermost;
}

// A content model holds no literals and no "?>": a quote is a
// character of its own, and "?" is always an occurrence mark, also when a
// ">" follows it.
void TContentModelParser::LexAn() {
  AdvanceTokens();
  do {
    CutToken();
  } while (CrossesEntityBoundary());
}

void TContentModelParser::CutToken() {
  const char c = SkipWhiteSpace();
  CurrentChar = c;
  if (c == '?' || c == '"' || c == '\'') {
    SetCharToken(c);
  } else {
    LexCommonToken(c, true);
  }
}

void TContentModelParser::ParseContentModel() {
  GroupDepth = 0;
  if (Equal(CurrentToken->Token, tkName)) {
    const std::string& name = CurrentToken->LexemString();
    // Any other name is left for the caller, which fails on it.
    if (SameText(name, "EMPTY") || SameText(name, "ANY")) {
      Match(tkName);
      Emit(evGroupOpen, PreviousToken->LexemString());
    }
    return;
  }
  const std::uint32_t opened = CurrentText();
  Match('(');
  if (CurrentToken->Token == tkPCData) {
    ParseMixed(opened);
  } else {
    PushBackToken();
    // The token after "(" may have come from a parameter entity; the "("
    // stands where it was read.
    ParseCMExp(opened);
  }
}

// The "*" after ")" is optional and not recorded: the model's occurrence
// stays "once". Other marks are left for the caller.
void TContentModelParser::ParseMixed(std::uint32_t opened) {
  Match(tkPCData);
  Emit(evGroupOpen, "#PCDATA");
  while (CurrentToken->Token == '|') {
    Match('|');
    Emit(evSeparator, "|");
    RMatch(tkName);
    Emit(evParticle, PreviousToken->LexemString(), std::string());
  }
  NoteGroupNesting(opened);
  Match(')');
  Emit(evGroupClose, ")");
  if (CurrentToken->LexemString() == "*") Match('*');
}

// Makes the "(" current again, so that the group rule reads it itself. The
// input is stepped back over the token read after it; the buffer can step
// back over at most one block.
void TContentModelParser::PushBackToken() {
  const int length = static_cast<int>(CurrentToken->LexemString().size());
  if (length > TInputBuffer::BlockData) Error("Name too long in a content model.");
  CurrentBuffer->UnGetChars(length);
  CurrentToken->Copy(*PreviousToken);
}

// A group uses one separator throughout: another one ends the loop and
// fails the match of ")".
void TContentModelParser::ParseCMExp() { ParseCMExp(CurrentText()); }

void TContentModelParser::ParseCMExp(std::uint32_t opened) {
  if (++GroupDepth > MaxGroupDepth) {
    Error(Format("Content model groups nested deeper than %d levels.", MaxGroupDepth));
  }
  Match('(');
  Emit(evGroupOpen, "(");
  ParseCMSeq();
  const int separator = CurrentToken->Token;
  if (separator == '|' || separator == ',') {
    const std::string text(1, static_cast<char>(separator));
    while (CurrentToken->Token == separator) {
      Match(separator);
      Emit(evSeparator, text);
      ParseCMSeq();
    }
  }
  NoteGroupNesting(opened);
  Match(')');
  Emit(evGroupClose, ParseOccurrence());
  --GroupDepth;
}

void TContentModelParser::NoteGroupNesting(std::uint32_t opened) {
  NoteNesting(opened, [] {
    return std::string("[DTD]: A content-model group begins and ends in different parameter-entity texts.");
  });
}

// A particle may be empty: nothing is consumed then.
void TContentModelParser::ParseCMSeq() {
  if (CurrentToken->Token == tkName) {
    Match(tkName);
    const std::string name = PreviousToken->LexemString();
    Emit(evParticle, name, ParseOccurrence());
  } else if (CurrentToken->Token == '(') {
    ParseCMExp();
  }
}

std::string TContentModelParser::ParseOccurrence() {
  const int token = CurrentToken->Token;
  if (token != '?' && token != '*' && token != '+') return std::string();
  Match(token);
  return std::string(1, static_cast<char>(token));
}

}  // namespace XMLParser
