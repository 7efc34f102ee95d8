// libFuzzer target: parses arbitrary bytes, writes the tree to memory and
// validates it. The first byte chooses the parser's settings (bit 0: entity
// mode "e" instead of document mode "d"; bit 1: StandardXML); the rest is
// the document. Run it from a scratch directory: external literals in the
// input may name files, which the parser only reads, and the write modes
// used here create no files at all.

#include <XMLParser/XMLParser.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"

using namespace XMLParser;
using namespace FuzzSupport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TXMLParser parser(nullptr);
  parser.SetParserMode((data[0] & 1) != 0 ? 'e' : 'd');
  parser.StandardXML = (data[0] & 2) != 0;
  TStringStream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  TXMLDocument* doc = nullptr;
  const bool parsed = tolerateLibraryErrors([&] { parser.Parse(&stream, doc); });
  if (parsed && doc != nullptr) writeAndValidate(parser, doc);
  delete doc;
  return 0;
}
