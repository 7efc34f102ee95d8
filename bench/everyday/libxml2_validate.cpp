// The validate example (examples/validate.cpp) written with libxml2, since
// pugixml reads no DTD, for the comparison of lengths in README.md.
#include <libxml/parser.h>

#include <iostream>

namespace {

// Counted by Report during the parse, then read by main for the verdict and exit status.
int findings = 0;

void Report(void*, const xmlError* error) {
  // Fatal errors are not findings: main prints the last error itself when no document comes back.
  if (error->level == XML_ERR_FATAL) return;
  ++findings;
  std::cout << (error->node ? reinterpret_cast<const char*>(static_cast<xmlNode*>(error->node)->name) : "")
            << ": " << error->message;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // Must be set before the read, because XML_PARSE_DTDVALID validates while parsing.
  xmlSetStructuredErrorFunc(nullptr, [](void* context, xmlErrorPtr error) { Report(context, error); });
  xmlDocPtr document =
      xmlReadFile(argv[1], nullptr, XML_PARSE_DTDLOAD | XML_PARSE_DTDVALID | XML_PARSE_NOENT);
  if (document == nullptr) {
    const xmlError* error = xmlGetLastError();
    std::cerr << (error ? error->file : argv[1]) << ':' << (error ? error->line : 0) << ": "
              << (error ? error->message : "cannot read\n");
    return 1;
  }
  xmlFreeDoc(document);
  std::cout << (findings == 0 ? "valid" : "not valid") << " (" << findings << " findings)\n";
  // Exits with 0 for valid, 1 for findings or an unreadable document, and 2 for a wrong argument
  // count.
  return findings == 0 ? 0 : 1;
}
