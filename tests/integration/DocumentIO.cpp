#include "integration/DocumentIO.h"

#include <algorithm>
#include <vector>

using namespace XMLParser;

namespace XMLParserTest {

namespace {

template <typename Source>
std::unique_ptr<TXMLDocument> ParseFrom(Source&& source) {
  TXMLParser parser(nullptr);
  TXMLDocument* document = nullptr;
  try {
    parser.Parse(source, document);
  } catch (...) {
    delete document;
    throw;
  }
  document->Parser = nullptr;
  return std::unique_ptr<TXMLDocument>(document);
}

}  // namespace

std::unique_ptr<TXMLDocument> ParseText(const std::string& text) {
  TStringStream stream(text);
  return ParseFrom(&stream);
}

std::unique_ptr<TXMLDocument> ParseFile(const std::string& fileName) { return ParseFrom(fileName); }

std::string WrittenText(TXMLDocument& document) {
  TStringStream stream;
  document.Write(&stream);
  return stream.DataString();
}

std::string DirectoryListing(const std::string& directory) {
  std::vector<std::string> names = DirectoryEntries(directory);
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

}  // namespace XMLParserTest
