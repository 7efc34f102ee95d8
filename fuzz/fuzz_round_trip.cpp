// libFuzzer target: the round trip. A document that parses, with
// StandardXML set or else without it, is read in both white-space modes
// (PreserveWhiteSpace off and on) and written in both layouts in
// wmStandalone (which creates no files); each text is parsed again the same
// way. That must succeed and give exactly the same tree, and writing the
// second tree must give the same bytes as the first write. Run it from a
// scratch directory, as the other targets.

#include <XMLParser/XMLParser.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TreeDigest.h"

using namespace XMLParser;
using namespace FuzzSupport;

namespace {

struct TReading {
  bool Standard;
  bool Preserve;
};

// The document, or nil when the parser refuses the text.
TXMLDocument* parsed(const std::string& text, TReading reading) {
  TXMLParser parser(nullptr);
  parser.StandardXML = reading.Standard;
  parser.PreserveWhiteSpace = reading.Preserve;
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

std::string written(TXMLDocument& doc, TWriteLayout layout) {
  doc.WriteMode = wmStandalone;
  doc.WriteLayout = layout;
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

[[noreturn]] void report(const char* what, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", shown(first).c_str(), shown(second).c_str());
  fail(what);
}

void roundTrip(TXMLDocument& first, TReading reading, TWriteLayout layout) {
  std::string text;
  // A value no XML can hold (a raw NUL the lenient rules let in) makes the
  // write raise: nothing unreadable is written. Nothing else may fail.
  try {
    text = written(first, layout);
  } catch (const EConvertError& error) {
    if (error.Message.find("cannot be written in an XML document.") == std::string::npos) throw;
    return;
  }
  std::unique_ptr<TXMLDocument> second(parsed(text, reading));
  if (!second) report("the written document does not parse again", text, "");
  const std::string before = TreeDigest(first, true);
  const std::string after = TreeDigest(*second, true);
  if (before != after) report("the written document parses into another tree", text + "\n" + before, after);
  const std::string again = written(*second, layout);
  if (again != text) report("writing the tree read back gives other bytes", text, again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (const bool preserve : {false, true}) {
    // A document the strict rules refuse may still be read leniently; its
    // output is read back the same way.
    TReading reading{true, preserve};
    std::unique_ptr<TXMLDocument> first(parsed(input, reading));
    if (!first) {
      reading.Standard = false;
      first.reset(parsed(input, reading));
    }
    if (!first) return 0;
    for (const TWriteLayout layout : {wlIndented, wlCompact}) roundTrip(*first, reading, layout);
  }
  return 0;
}
