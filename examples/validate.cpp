// Parses and validates an XML file against its DTD and prints each finding
// with the name of the node it is about.
//
//   validate FILE
//
// Exits 0 when the document is valid, 1 when it is not or cannot be read.
#include <XMLParser/XMLParser.h>

#include <iostream>

using namespace XMLParser;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  TXMLParser parser;
  parser.ValidateDocument = true;  // Load validates after reading
  parser.MaxErrors = 50;           // stop after 50 findings
  parser.OnFileNotFound = [](TObject*, const std::string& file) {
    std::cerr << "cannot find " << file << '\n';
  };
  std::unique_ptr<TXMLDocument> document;  // the findings name its nodes: keep it
  try {
    document = parser.Load(argv[1]);
  } catch (const EXMLParserError& error) {
    std::cerr << error.FileName << ':' << error.LineNumber << ": " << error.Message << '\n';
    return 1;
  }
  for (const TError* error : *parser.Errors)
    std::cout << (error->Node ? error->Node->getName() : "") << ": " << error->Message << '\n';
  std::cout << (parser.Errors->Count() == 0 ? "valid" : "not valid") << " (" << parser.Errors->Count()
            << " findings)\n";
  return parser.Errors->Count() == 0 ? 0 : 1;
}
