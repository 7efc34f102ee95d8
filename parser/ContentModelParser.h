#pragma once

#include <string>

#include "lexer/AnalyzerState.h"
#include "lexer/LexAnalyzer.h"

namespace XMLParser {

class TContentModel;
class TXMLDocument;

// Reads one content specification into a particle tree, either from a
// string or continuing a DTD parser's input.
class TContentModelParser : public TLexAnalyzer {
public:
  explicit TContentModelParser(TComponent* owner);
  ~TContentModelParser() override;

  void Parse(const std::string& text, TContentModel*& model);
  void Parse(const TAnalyzerState& state, TXMLDocument*& document);

  void LexAn() override;
  void Emit(int code, const std::string& text) override;
  void Emit(int code, const std::string& text, const std::string& data) override;
};

}  // namespace XMLParser
