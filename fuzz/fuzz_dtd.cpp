// libFuzzer target: DTD text. The input, after its first byte, becomes the
// internal subset of "<!DOCTYPE r [...]><r/>"; the document is parsed,
// written to memory and validated. The first byte's bit 0 sets
// StandardXML, bit 1 ValidateDocument during the parse; with bit 2 the text
// is read as external DTD text instead (conditional sections, references
// wherever a token may stand), into the document type of "<!DOCTYPE r><r/>".

#include <XMLParser/XMLParser.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "XMLParser/parser/DTDParser.h"

using namespace XMLParser;
using namespace FuzzSupport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TXMLParser parser(nullptr);
  parser.StandardXML = (data[0] & 1) != 0;
  parser.ValidateDocument = (data[0] & 2) != 0;
  const std::string subset(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool external = (data[0] & 4) != 0;
  TStringStream stream(external ? std::string("<!DOCTYPE r><r/>") : "<!DOCTYPE r [" + subset + "]><r/>");
  TXMLDocument* doc = nullptr;
  bool parsed = tolerateLibraryErrors([&] { parser.Parse(&stream, doc); });
  if (parsed && external) {
    TStringStream text(subset);
    parsed = tolerateLibraryErrors([&] { TDTDParser(nullptr).Parse(&text, doc); });
  }
  if (parsed && doc != nullptr) writeAndValidate(parser, doc);
  delete doc;
  return 0;
}
