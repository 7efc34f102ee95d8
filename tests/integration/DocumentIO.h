#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

#include "support/TestFiles.h"

namespace XMLParserTest {

// A document read by a parser of its own, which is gone afterwards (the
// document no longer points at it). Exceptions of the parse pass through.
std::unique_ptr<XMLParser::TXMLDocument> ParseText(const std::string& text);
std::unique_ptr<XMLParser::TXMLDocument> ParseFile(const std::string& fileName);

// What TXMLDocument::Write(stream) produces.
std::string WrittenText(XMLParser::TXMLDocument& document);

// The UTF-8 text in another encoding, through the C library's iconv, which
// is independent of the library's own decoders.
std::string Converted(const std::string& text, const char* encoding);

// Names in a directory, "." and ".." left out, sorted.
std::string DirectoryListing(const std::string& directory);

}  // namespace XMLParserTest
