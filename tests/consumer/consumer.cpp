// Parses a small document, adds an element and writes the tree: prints
// "consumer: ok" and exits 0 when the library behaves, 1 otherwise.
#include <XMLParser/XMLParser.h>

#include <iostream>
#include <memory>

int main() {
  using namespace XMLParser;
  TXMLParser parser(nullptr);
  TStringStream input("<list><item>one</item></list>");
  TXMLDocument* parsed = nullptr;
  parser.Parse(&input, parsed);
  std::unique_ptr<TXMLDocument> document(parsed);

  TXMLElement* list = document->getDocumentElement();
  TXMLElement* item = document->createElement("item");
  item->addCharData("two");
  list->appendChild(item);

  TStringStream output;
  document->Write(&output);
  const bool ok = list->getChild(2) == item && output.DataString().find("two") != std::string::npos;
  std::cout << (ok ? "consumer: ok" : "consumer: FAILED") << '\n';
  return ok ? 0 : 1;
}
