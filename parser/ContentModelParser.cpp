// The content-model parser is not built yet: it yields no model and leaves
// the input where it found it.
#include "parser/ContentModelParser.h"

namespace XMLParser {

TContentModelParser::TContentModelParser(TComponent* owner) : TLexAnalyzer(owner) {}

TContentModelParser::~TContentModelParser() = default;

void TContentModelParser::Parse(const std::string&, TContentModel*& model) { model = nullptr; }

void TContentModelParser::Parse(const TAnalyzerState& state, TXMLDocument*& document) {
  Document = document;
  SetAnalyzerState(state);
}

void TContentModelParser::LexAn() {}

void TContentModelParser::Emit(int, const std::string&) {}

void TContentModelParser::Emit(int, const std::string&, const std::string&) {}

}  // namespace XMLParser
