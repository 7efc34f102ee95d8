#pragma once

#include <mutex>
#include <unordered_set>

#include "XMLParser/dom/ParserBinding.h"

namespace XMLParser {

class TXMLDocument;
class TXMLParser;

// The documents that name a parser as theirs. When the parser is destroyed
// their Parser becomes nil, so that a document outliving its parser never
// reaches it. A document may be destroyed on another thread than the one
// using the parser, hence the lock.
class TBoundDocuments final : public TParserBinding {
 public:
  explicit TBoundDocuments(TXMLParser* parser) : Parser(parser) {}
  ~TBoundDocuments();
  TBoundDocuments(const TBoundDocuments&) = delete;
  TBoundDocuments& operator=(const TBoundDocuments&) = delete;

  // Makes the parser the document's Parser.
  void Bind(TXMLDocument* document);
  void DocumentUnbound(TXMLDocument* document) noexcept override;

 private:
  TXMLParser* const Parser;
  std::mutex Lock;
  std::unordered_set<TXMLDocument*> Documents;
};

}  // namespace XMLParser
