#pragma once

#include <string>

#include "lexer/AnalyzerState.h"
#include "lexer/LexAnalyzer.h"

namespace XMLParser {

class TStream;
class TXMLDocument;

// Reads DTD text into the declarations of the target document's document
// type: an internal subset (continuing another lexer's input), an external
// DTD file, or a stream of DTD text.
class TDTDParser : public TLexAnalyzer {
public:
  explicit TDTDParser(TComponent* owner);
  ~TDTDParser() override;

  void Parse(TStream* stream, TXMLDocument*& document);
  void Parse(const TAnalyzerState& state, TXMLDocument*& document);
  void Parse(const std::string& fileName, TXMLDocument*& document);

  void LexAn() override;
  void Emit(int code, const std::string& text) override;
  void Emit(int code, const std::string& text, const std::string& data) override;
  int ParseDTDContent();
};

}  // namespace XMLParser
