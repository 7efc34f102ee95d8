// Loads a configuration file, prints some of its values, changes them and
// saves the file under a new name.
//
//   config IN OUT
#include <XMLParser/XMLParser.h>

#include <iostream>

using namespace XMLParser;

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  try {
    TXMLParser parser;
    std::unique_ptr<TXMLDocument> document = parser.Load(argv[1]);
    TXMLElement* config = document->getDocumentElement();

    TXMLElement* server = config->child("server");
    const int port = server->attributeAs("port", 80);  // 80 when missing or no number
    std::cout << server->attributeValue("host") << ':' << port << '\n';
    for (TXMLElement* feature : config->elements("feature")) {
      std::cout << feature->attributeValue("name")
                << (feature->attributeAs("enabled", false) ? " on\n" : " off\n");
      feature->setAttribute("enabled", true);
    }
    std::cout << config->child("title")->text() << '\n';  // characters: Tom & Jerry

    server->setAttribute("port", port + 1);
    config->child("title")->setText("Tom & Jerry's");  // written Tom &amp; Jerry's
    document->Write(argv[2]);
  } catch (const Exception& error) {
    std::cerr << error.Message << '\n';
    return 1;
  }
}
