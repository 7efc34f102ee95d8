// Builds a small document with a document type by hand and writes it to
// standard output.
//
//   build_and_write
#include <XMLParser/XMLParser.h>

#include <iostream>
#include <utility>

using namespace XMLParser;

int main() {
  TXMLDocument document;  // holds version="1.0" from the start
  document.setEncoding("UTF-8");
  // A document type naming its DTD file; wmLinkedDTD writes only the name.
  document.setDocumentType(document.createDocumentType("order", "", "order.dtd"));
  document.WriteMode = wmLinkedDTD;

  // The document owns every node linked into it.
  TXMLElement* order = document.appendElement("order");
  order->setAttributeLiteral("customer", "Smith & Sons");  // written &amp;
  order->setComment(document.createComment(" two items "));
  for (auto [name, quantity] : {std::pair{"pen", 3}, {"paper", 500}}) {
    TXMLElement* item = order->appendElement("item");
    item->setAttribute("quantity", quantity);
    item->setText(name);
  }
  document.Write(std::cout);
}
