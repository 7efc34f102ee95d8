// libFuzzer target: DTD text. The input, after its first byte, becomes the
// internal subset of "<!DOCTYPE r [...]><r/>"; the document is parsed,
// written to memory and validated. The first byte's bit 0 sets
// StandardXML, bit 1 ValidateDocument during the parse.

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
  parser.StandardXML = (data[0] & 1) != 0;
  parser.ValidateDocument = (data[0] & 2) != 0;
  const std::string subset(reinterpret_cast<const char*>(data) + 1, size - 1);
  TStringStream stream("<!DOCTYPE r [" + subset + "]><r/>");
  TXMLDocument* doc = nullptr;
  const bool parsed = tolerateLibraryErrors([&] { parser.Parse(&stream, doc); });
  if (parsed && doc != nullptr) writeAndValidate(parser, doc);
  delete doc;
  return 0;
}
