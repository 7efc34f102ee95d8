#pragma once

#include "XMLParser/lexer/AnalyzerState.h"
#include "XMLParser/lexer/LexAnalyzer.h"

namespace XMLParser {

// The lexing objects of one parse: created on entry, freed on leaving the
// scope, also when the parse fails.
class TLexingScope {
 public:
  explicit TLexingScope(TLexAnalyzer& lexer) : Lexer(lexer) { Lexer.Init(); }
  ~TLexingScope() { Lexer.Finalize(); }
  TLexingScope(const TLexingScope&) = delete;
  TLexingScope& operator=(const TLexingScope&) = delete;

 private:
  TLexAnalyzer& Lexer;
};

// Lets a new TBorrower continue on lender's input, for lender's document:
// its Parse(state, document) receives lender's state, and lender takes the
// state back afterwards, also when that parse fails.
template <typename TBorrower>
void LendAnalyzerState(TLexAnalyzer& lender) {
  struct TTakeBack {
    TLexAnalyzer& Lender;
    TLexAnalyzer& Borrower;
    ~TTakeBack() {
      TAnalyzerState state;
      Borrower.GetAnalyzerState(state);
      Lender.SetAnalyzerState(state);
    }
  };
  TBorrower borrower(nullptr);
  TAnalyzerState state;
  lender.GetAnalyzerState(state);
  TTakeBack takeBack{lender, borrower};
  TXMLDocument* document = lender.Document;
  borrower.Parse(state, document);
}

}  // namespace XMLParser
