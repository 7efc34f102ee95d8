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

using namespace XMLParser;

namespace {

void configure(TXMLParser& parser, std::uint8_t selector) {
  parser.SetParserMode((selector & 1) != 0 ? 'e' : 'd');
  parser.StandardXML = (selector & 2) != 0;
}

bool namesExternalFile(const TXMLNode* node) {
  const auto* external = dynamic_cast<const TExternalNode*>(node);
  return external != nullptr && (!external->SystemLiteral.empty() || !external->PublicLiteral.empty());
}

// In wmStandard a document type with an external literal writes its
// declarations to a file, and so does every entity with one.
bool standardModeWritesFiles(const TXMLDocument& doc) {
  const TDocumentType* documentType = doc.getDocumentType();
  if (documentType == nullptr) {
    return false;
  }
  if (namesExternalFile(documentType)) {
    return true;
  }
  const TNodeList* declarations = documentType->GetContentList();
  for (const TXMLNode* node = declarations != nullptr ? declarations->getFirst() : nullptr; node != nullptr;
       node = node->NextNode) {
    if (namesExternalFile(node)) {
      return true;
    }
  }
  return false;
}

// Exceptions of the library are its answer to bad input; anything else
// escapes and counts as a crash.
template <typename Step>
void tolerateLibraryErrors(Step step) {
  try {
    step();
  } catch (const Exception&) {
  }
}

void writeToMemory(TXMLDocument& doc, TWriteMode mode) {
  tolerateLibraryErrors([&] {
    doc.WriteMode = mode;
    TStringStream stream;
    doc.Write(&stream);
  });
}

void writeAndValidate(TXMLParser& parser, TXMLDocument*& doc) {
  writeToMemory(*doc, wmStandalone);
  writeToMemory(*doc, wmLinkedDTD);
  if (!standardModeWritesFiles(*doc)) {
    writeToMemory(*doc, wmStandard);
  }
  tolerateLibraryErrors([&] { parser.Validate(doc); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  TXMLParser parser(nullptr);
  configure(parser, data[0]);
  TStringStream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  TXMLDocument* doc = nullptr;
  bool parsed = false;
  tolerateLibraryErrors([&] {
    parser.Parse(&stream, doc);
    parsed = true;
  });
  if (parsed && doc != nullptr) {
    writeAndValidate(parser, doc);
  }
  delete doc;
  return 0;
}
