/*
 * Helpers that read documents from text or a file, write them to a string, convert fixtures to
 * other encodings and list directories. Both parse functions go through ParseFrom, which hands the
 * finished document to the caller without its parser.
 */
#include "integration/DocumentIO.h"

#include <iconv.h>

#include <algorithm>
#include <vector>

using namespace XMLParser;

namespace XMLParserTest {

namespace {

template <typename Source>
std::unique_ptr<TXMLDocument> ParseFrom(Source&& source) {
  TXMLParser parser(nullptr);
  // Starting from null makes the delete below harmless when Parse throws before it has set a
  // document.
  TXMLDocument* document = nullptr;
  try {
    parser.Parse(source, document);
  } catch (...) {
    delete document;
    throw;
  }
  // The parser is a local and ends with this function, so the link to it would dangle.
  document->Parser = nullptr;
  return std::unique_ptr<TXMLDocument>(document);
}

}  // namespace

std::unique_ptr<TXMLDocument> ParseText(const std::string& text) {
  TStringStream stream(text);
  return ParseFrom(&stream);
}

std::unique_ptr<TXMLDocument> ParseFile(const std::string& fileName) { return ParseFrom(fileName); }

std::string Converted(const std::string& text, const char* encoding) {
  iconv_t cd = iconv_open(encoding, "UTF-8");
  std::string out(text.size() * 4 + 8, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  iconv(cd, &in, &inLeft, &to, &toLeft);
  iconv_close(cd);
  // iconv lowers toLeft by the bytes it wrote. For a two-byte "é" the buffer has 16 bytes,
  // ISO-8859-1 uses one, 15 are left and the result is cut to 1.
  out.resize(out.size() - toLeft);
  return out;
}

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
