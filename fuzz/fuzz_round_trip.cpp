// libFuzzer target: the round trip. A document that parses, with
// StandardXML set or else without it, is written in wmStandalone (which
// creates no files) and the text parsed again with the same setting: that
// must succeed and give the same tree, apart from the white space that the
// writer's layout adds to texts. Run it from a scratch directory, as the
// other targets.

#include <XMLParser/XMLParser.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TreeDigest.h"

using namespace XMLParser;
using namespace FuzzSupport;

namespace {

// The document, or nil when the parser refuses the text.
TXMLDocument* parsed(const std::string& text, bool standard) {
  TXMLParser parser(nullptr);
  parser.StandardXML = standard;
  parser.ResolveExternals = false;
  TStringStream stream(text);
  TXMLDocument* doc = nullptr;
  if (tolerateLibraryErrors([&] { parser.Parse(&stream, doc); }) && doc != nullptr) {
    doc->Parser = nullptr;
    return doc;
  }
  delete doc;
  return nullptr;
}

std::string written(TXMLDocument& doc) {
  doc.WriteMode = wmStandalone;
  TStringStream stream;
  doc.Write(&stream);
  return stream.DataString();
}

// Control characters and bytes above 127 as \xHH, so that a report shows
// where two texts differ.
std::string shown(const std::string& text) {
  std::string result;
  for (unsigned char c : text) {
    if ((c < 32 && c != '\n') || c > 126) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      result += code;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // A document the strict rules refuse may still be read leniently; its
  // output is read back the same way.
  bool standard = true;
  std::unique_ptr<TXMLDocument> first(parsed(input, standard));
  if (!first) first.reset(parsed(input, standard = false));
  if (!first) return 0;
  std::string text;
  // A value no XML can hold (a raw NUL the lenient rules let in) makes the
  // write raise: nothing unreadable is written. Nothing else may fail.
  try {
    text = written(*first);
  } catch (const EConvertError& error) {
    if (error.Message.find("cannot be written in an XML document.") == std::string::npos) throw;
    return 0;
  }
  std::unique_ptr<TXMLDocument> second(parsed(text, standard));
  if (!second) {
    std::fprintf(stderr, "written text:\n%s\n", shown(text).c_str());
    fail("the written document does not parse again");
  }
  const std::string before = TreeDigest(*first);
  const std::string after = TreeDigest(*second);
  if (before != after) {
    std::fprintf(stderr, "written text:\n%s\nfirst tree:\n%s\nsecond tree:\n%s\n", shown(text).c_str(),
                 shown(before).c_str(), shown(after).c_str());
    fail("the written document parses into another tree");
  }
  return 0;
}
