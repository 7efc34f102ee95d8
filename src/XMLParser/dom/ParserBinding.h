#pragma once

namespace XMLParser {

class TXMLDocument;

// The parser's side of the link between a document and the parser that
// parsed or validated it: told when a document bound to it is destroyed or
// bound to another parser, so that the parser forgets it. Lives in dom/
// because documents call it; the parser implements it.
class TParserBinding {
 public:
  virtual void DocumentUnbound(TXMLDocument* document) noexcept = 0;

 protected:
  ~TParserBinding() = default;
};

}  // namespace XMLParser
