// Parses and validates an XML file against its DTD and prints each finding
// with the name of the node it is about.
//
//   validate FILE
//
// Exits 0 when the document is valid, 1 when it is not or cannot be read.
#include <XMLParser/XMLParser.h>

#include <iostream>
#include <memory>

using namespace XMLParser;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: validate FILE\n";
    return 2;
  }
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;  // Parse validates after reading
  parser.MaxErrors = 50;           // stop after 50 findings
  // Told about each DTD or entity file that cannot be found.
  parser.OnFileNotFound = [](TObject*, const std::string& fileName) {
    std::cerr << "warning: cannot find " << fileName << '\n';
  };

  TXMLDocument* parsed = nullptr;
  bool valid = false;
  try {
    valid = parser.Parse(argv[1], parsed);
  } catch (const EXMLParserError& error) {
    std::cerr << error.FileName << ':' << error.LineNumber << ": " << error.Message << '\n';
    delete parsed;
    return 1;
  }
  std::unique_ptr<TXMLDocument> document(parsed);

  // The findings, in the order they were found, with the names of their
  // nodes in a list of the same length.
  TStringList messages;
  TStringList nodes;
  parser.Errors->CreateMessagesList(&messages);
  parser.Errors->CreateNodesList(&nodes);
  for (int i = 0; i < messages.Count(); ++i) std::cout << nodes[i] << ": " << messages[i] << '\n';
  std::cout << (valid ? "valid" : "not valid") << " (" << messages.Count() << " findings)\n";
  return valid ? 0 : 1;
}
