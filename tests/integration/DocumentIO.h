#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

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

// The system literals of DTDs and entities name files relative to the
// working directory, so a test reads and writes them from a directory of
// its own; the previous working directory comes back at the end of scope.
class TWorkingDirectory {
 public:
  explicit TWorkingDirectory(const std::string& directory);
  ~TWorkingDirectory();
  TWorkingDirectory(const TWorkingDirectory&) = delete;
  TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

 private:
  std::string Previous;
};

}  // namespace IntegrationTest
