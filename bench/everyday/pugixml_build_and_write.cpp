// The build_and_write example (examples/build_and_write.cpp) written with
// pugixml, for the comparison of lengths in README.md.
#include <iostream>
#include <pugixml.hpp>
#include <utility>

int main() {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  document.append_child(pugi::node_doctype).set_value("order SYSTEM \"order.dtd\"");

  pugi::xml_node order = document.append_child("order");
  order.append_attribute("customer") = "Smith & Sons";
  order.append_child(pugi::node_comment).set_value(" two items ");
  for (auto [name, quantity] : {std::pair{"pen", 3}, {"paper", 500}}) {
    pugi::xml_node item = order.append_child("item");
    item.append_attribute("quantity") = quantity;
    item.text() = name;
  }

  document.save(std::cout, " ");
}
