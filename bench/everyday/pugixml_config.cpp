// The config example (examples/config.cpp) written with pugixml, for the
// comparison of lengths in README.md. Not part of the library's build.
#include <iostream>
#include <pugixml.hpp>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  pugi::xml_document document;
  pugi::xml_parse_result result = document.load_file(argv[1]);
  if (!result) {
    std::cerr << result.description() << '\n';
    return 1;
  }
  pugi::xml_node config = document.document_element();

  pugi::xml_node server = config.child("server");
  const int port = server.attribute("port").as_int(80);
  std::cout << server.attribute("host").value() << ':' << port << '\n';
  for (pugi::xml_node feature : config.children("feature")) {
    std::cout << feature.attribute("name").value()
              << (feature.attribute("enabled").as_bool() ? " on\n" : " off\n");
    feature.attribute("enabled").set_value(true);
  }
  std::cout << config.child("title").text().get() << '\n';

  server.attribute("port").set_value(port + 1);
  config.child("title").text().set("Tom & Jerry's");
  if (!document.save_file(argv[2])) {
    std::cerr << "cannot save " << argv[2] << '\n';
    return 1;
  }
}
