#pragma once

#include <string>

namespace XMLParser {

class TEntityInputs;
class TInputBuffer;
class TSTEntry;
class TSymTab;
class TXMLStack;

// The whole reading position of a lexer, handed from one lexer to another
// and back; every lexer holds its own as these fields. It holds references
// only: nothing is copied or freed through it.
struct TAnalyzerState {
  TInputBuffer* MainBuffer = nullptr;
  TInputBuffer* SecondBuffer = nullptr;
  TInputBuffer* CurrentBuffer = nullptr;
  // The parameter-entity replacement texts being read, on top of the main
  // input; CurrentBuffer reads the innermost.
  TEntityInputs* Entities = nullptr;
  TSymTab* SymbolTable = nullptr;
  TSTEntry* PreviousToken = nullptr;
  TSTEntry* CurrentToken = nullptr;
  char CurrentChar = 0;
  TXMLStack* OpenNodes = nullptr;
  int LineNumber = 0;
  std::string FileName;
};

}  // namespace XMLParser
