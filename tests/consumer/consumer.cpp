// Parses a small document, reads and changes it through the everyday layer
// and through the node classes, and writes the tree: prints "consumer: ok"
// and exits 0 when the library behaves, 1 otherwise. It sees only the
// installed (public) headers.
#include <XMLParser/XMLParser.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

int main() {
  using namespace XMLParser;
  TXMLParser parser;
  std::unique_ptr<TXMLDocument> document = parser.LoadString("<list size='1'><item>one</item></list>");

  TXMLElement* list = document->getDocumentElement();
  TXMLElement* item = document->createElement("item");
  item->addCharData("two");
  list->appendChild(item);
  list->appendElement("item")->setText("three & four");
  list->setAttribute("size", list->attributeAs("size", 0) + 2);

  std::string texts;
  for (const TXMLElement* element : list->elements("item")) texts += element->text() + ';';

  std::ostringstream output;
  document->Write(output);
  const bool ok = list->getChild(2) == item && texts == "one;two;three & four;" &&
                  output.str().find("three &amp; four") != std::string::npos &&
                  output.str().find("size = \"3\"") != std::string::npos &&
                  parser.Validate(*document) == false;
  std::cout << (ok ? "consumer: ok" : "consumer: FAILED") << '\n';
  return ok ? 0 : 1;
}
