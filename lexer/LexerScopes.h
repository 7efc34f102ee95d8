#pragma once

#include "lexer/AnalyzerState.h"
#include "lexer/LexAnalyzer.h"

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

// Lets borrower continue on lender's input: run receives lender's state,
// and lender takes the state back from borrower afterwards, also when run
// fails.
template <typename Run>
void LendAnalyzerState(TLexAnalyzer& lender, TLexAnalyzer& borrower, Run&& run) {
  struct TTakeBack {
    TLexAnalyzer& Lender;
    TLexAnalyzer& Borrower;
    ~TTakeBack() {
      TAnalyzerState state;
      Borrower.GetAnalyzerState(state);
      Lender.SetAnalyzerState(state);
    }
  };
  TAnalyzerState state;
  lender.GetAnalyzerState(state);
  TTakeBack takeBack{lender, borrower};
  run(state);
}

}  // namespace XMLParser
