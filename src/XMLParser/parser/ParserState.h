#pragma once

#include <memory>

#include "XMLParser/framework/StackLimit.h"
#include "XMLParser/lexer/StartTagScan.h"
#include "XMLParser/parser/BoundDocuments.h"
#include "XMLParser/parser/ContentFacts.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

// The parser's working state that its public header leaves out, so that the
// helpers behind it stay internal.
struct TXMLParser::TParserState {
  explicit TParserState(TXMLParser* parser) : BoundDocuments(parser) {}

  // The documents whose Parser this is: nil again when it is destroyed.
  TBoundDocuments BoundDocuments;
  std::unique_ptr<TStackLimit> StackLimit;
  // The start tag ReadStartTag reads, whose texts stand in the input only
  // while its element and attributes are handed on.
  TStartTagScan StartTag;
  // What normalizing the content's values looks up (ContentFacts.h).
  TContentFacts ContentFacts;
};

}  // namespace XMLParser
