#include "integration/DocumentIO.h"

#include <dirent.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace XMLParser;

namespace IntegrationTest {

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

std::vector<std::string> EntriesOf(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) throw std::runtime_error("cannot list " + directory);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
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

int OpenDescriptorCount() { return static_cast<int>(EntriesOf("/proc/self/fd").size()); }

std::string DirectoryListing(const std::string& directory) {
  std::vector<std::string> names = EntriesOf(directory);
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

}  // namespace IntegrationTest
