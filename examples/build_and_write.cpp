// Builds a small document by hand and writes it to standard output, first
// in the indented layout, then in the compact one.
//
//   build_and_write
#include <XMLParser/XMLParser.h>

#include <iostream>

using namespace XMLParser;

namespace {

void Print(TXMLDocument& document) {
  TStringStream out;
  document.Write(&out);
  std::cout << out.DataString();
}

}  // namespace

int main() {
  TXMLDocument document;  // holds version="1.0" from the start
  document.setEncoding("UTF-8");

  // The document owns every node linked into it; create them through its
  // factory so that they belong to it.
  TXMLElement* order = document.createElement("order");
  document.setDocumentElement(order);
  // Attribute and text values are XML text: a literal & is written &amp;.
  order->setAttribute("customer", "Smith &amp; Sons");
  order->setComment(document.createComment(" two items "));

  const char* const items[][2] = {{"pen", "3"}, {"paper", "500"}};
  for (const auto& item : items) {
    TXMLElement* element = document.createElement("item");
    element->setAttribute("quantity", item[1]);
    element->addCharData(item[0]);  // a text node, normalized like parsed text
    order->appendChild(element);
  }

  Print(document);
  document.WriteLayout = wlCompact;
  Print(document);
  return 0;
}
