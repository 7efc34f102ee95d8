#pragma once

#include <cstdint>
#include <string>

#include "XMLParser/lexer/AnalyzerState.h"
#include "XMLParser/lexer/LexAnalyzer.h"

namespace XMLParser {

class TContentModel;
class TXMLDocument;
class TXMLNode;

// Reads one content model into a particle tree, either from a
// string or continuing a DTD parser's input. The rules only recognise; Emit
// builds the tree on the open-node stack, above the element declaration
// being read (embedded) or a nil entry (string entry point).
class TContentModelParser : public TLexAnalyzer {
 public:
  explicit TContentModelParser(TComponent* owner);
  ~TContentModelParser() override;

  // Frees the model held in model, then sets it to the parsed tree, which
  // belongs to the caller. The whole text must be one content model.
  void Parse(const std::string& text, TContentModel*& model);
  void Parse(const TAnalyzerState& state, TXMLDocument*& document);

  void LexAn() override;
  void Emit(int code, const std::string& text) override;
  void Emit(int code, const std::string& text, const std::string& data) override;

  void ParseContentModel();
  void ParseCMExp();
  void ParseCMSeq();

  // Groups may nest this deep; deeper ones raise EXMLParserError, which
  // keeps every walk over a model (matching, writing, freeing) shallow.
  static constexpr int MaxGroupDepth = 1000;

 private:
  // opened: the text its "(" stands in.
  void ParseCMExp(std::uint32_t opened);
  void ParseMixed(std::uint32_t opened);
  // A group whose ")" stands in another text than its "(" (opened) is a
  // validity error of the document type.
  void NoteGroupNesting(std::uint32_t opened);
  void PushBackToken();
  // LexAn's reading of one token, before entity boundaries are looked at.
  void CutToken();
  // Matches an occurrence mark if one is current; returns it, or empty.
  std::string ParseOccurrence();
  // Frees the outermost model of a string parse that failed half-way.
  void DiscardPartialTree();

  TXMLNode* Head() const;
  int GroupDepth = 0;
  void OpenGroup(const std::string& text);
  void CloseGroup(const std::string& mark);
};

}  // namespace XMLParser
