/*
 * Turns a string into an owned document by parsing it through a string stream; the overload
 * without a parser only supplies one.
 */
#include "support/ParseText.h"

namespace XMLParserTest {

std::unique_ptr<XMLParser::TXMLDocument> ParseOwned(XMLParser::TXMLParser& parser, const std::string& text) {
  XMLParser::TStringStream stream(text);
  XMLParser::TXMLDocument* document = nullptr;
  // The output pointer may already be set when Parse throws, so it is freed by hand here.
  try {
    parser.Parse(&stream, document);
  } catch (...) {
    delete document;
    throw;
  }
  return std::unique_ptr<XMLParser::TXMLDocument>(document);
}

std::unique_ptr<XMLParser::TXMLDocument> ParseOwned(const std::string& text) {
  XMLParser::TXMLParser parser(nullptr);
  return ParseOwned(parser, text);
}

}  // namespace XMLParserTest
