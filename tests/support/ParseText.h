#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

namespace XMLParserTest {

// Parses text with the parser into a new document that the caller owns; the
// document of a failed parse is freed and the exception passes on.
std::unique_ptr<XMLParser::TXMLDocument> ParseOwned(XMLParser::TXMLParser& parser, const std::string& text);
// The same with a parser of the default settings.
std::unique_ptr<XMLParser::TXMLDocument> ParseOwned(const std::string& text);

}  // namespace XMLParserTest
