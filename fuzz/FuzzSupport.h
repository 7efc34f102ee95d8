// Helpers shared by the fuzz targets.
#pragma once

#include <XMLParser/XMLParser.h>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

// Exceptions of the library are its answer to bad input; anything else
// escapes and counts as a crash. True when the step ran to its end.
template <typename Step>
bool tolerateLibraryErrors(Step step) {
  try {
    step();
    return true;
  } catch (const XMLParser::Exception&) {
    return false;
  }
}

// A broken property: reported and turned into a crash the fuzzer records.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

inline bool namesExternalFile(const XMLParser::TXMLNode* node) {
  const auto* external = dynamic_cast<const XMLParser::TExternalNode*>(node);
  return external != nullptr && (!external->SystemLiteral.empty() || !external->PublicLiteral.empty());
}

// In wmStandard a document type with an external literal writes its
// declarations to a file, and so does every entity with one.
inline bool standardModeWritesFiles(const XMLParser::TXMLDocument& doc) {
  const XMLParser::TDocumentType* documentType = doc.getDocumentType();
  if (documentType == nullptr) return false;
  if (namesExternalFile(documentType)) return true;
  const XMLParser::TNodeList* declarations = documentType->GetContentList();
  for (const XMLParser::TXMLNode* node = declarations != nullptr ? declarations->getFirst() : nullptr;
       node != nullptr; node = node->NextNode) {
    if (namesExternalFile(node)) return true;
  }
  return false;
}

inline void writeToMemory(XMLParser::TXMLDocument& doc, XMLParser::TWriteMode mode) {
  tolerateLibraryErrors([&] {
    doc.WriteMode = mode;
    XMLParser::TStringStream stream;
    doc.Write(&stream);
  });
}

// Writes the document in every mode that creates no files, then validates it.
inline void writeAndValidate(XMLParser::TXMLParser& parser, XMLParser::TXMLDocument*& doc) {
  writeToMemory(*doc, XMLParser::wmStandalone);
  writeToMemory(*doc, XMLParser::wmLinkedDTD);
  if (!standardModeWritesFiles(*doc)) writeToMemory(*doc, XMLParser::wmStandard);
  tolerateLibraryErrors([&] { parser.Validate(doc); });
}

}  // namespace FuzzSupport
