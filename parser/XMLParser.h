#pragma once

#include <functional>
#include <memory>
#include <string>

#include "lexer/LexAnalyzer.h"
#include "parser/ErrorsList.h"

namespace XMLParser {

class TStream;
class TXMLDocument;

// Fired when an external DTD or entity file named by a declaration's
// literals does not exist; Sender is the declaration or document type.
using TFileNotFoundEvent = std::function<void(TObject* Sender, const std::string& FileName)>;

// The parser component: reads a document from a file or stream into a tree,
// and validates it when asked.
class TXMLParser : public TLexAnalyzer {
public:
  explicit TXMLParser(TComponent* owner);
  ~TXMLParser() override;

  void SetParserMode(char mode) { ParserMode = mode; }
  // A nil doc gets a new document, which then belongs to the caller.
  bool Parse(const std::string& fileName, TXMLDocument*& doc);
  bool Parse(TStream* stream, TXMLDocument*& doc);
  bool Validate(TXMLDocument*& doc);

  void LexAn() override;
  void Emit(int code, const std::string& text) override;
  void Emit(int code, const std::string& first, const std::string& second) override;

  bool StandardXML = false;
  bool ValidateDocument = false;
  char ParserMode = 'd';
  TFileNotFoundEvent OnFileNotFound;
  std::unique_ptr<TErrorsList> Errors;
};

}  // namespace XMLParser
