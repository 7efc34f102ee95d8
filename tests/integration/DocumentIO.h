#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

#include "support/TestFiles.h"

namespace IntegrationTest {

// A document read by a parser of its own, which is gone afterwards (the
// document no longer points at it). Exceptions of the parse pass through.
std::unique_ptr<XMLParser::TXMLDocument> ParseText(const std::string& text);
std::unique_ptr<XMLParser::TXMLDocument> ParseFile(const std::string& fileName);

// What TXMLDocument::Write(stream) produces.
std::string WrittenText(XMLParser::TXMLDocument& document);

// Entries of /proc/self/fd: the file descriptors this process holds open.
int OpenDescriptorCount();

// Names in a directory, "." and ".." left out, sorted.
std::string DirectoryListing(const std::string& directory);

using XMLParserTest::TWorkingDirectory;

}  // namespace IntegrationTest
