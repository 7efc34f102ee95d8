#pragma once

#include <cstdint>
#include <string>

#include "XMLParser/dom/XMLNode.h"

namespace XMLParserTest {

// A plain node that counts how many of its kind are alive, to show what a
// destruction released.
class CountedNode : public XMLParser::TXMLNode {
 public:
  explicit CountedNode(const std::string& name = "", std::uint8_t type = 24) : TXMLNode(name, type, nullptr) {
    ++Alive;
  }
  ~CountedNode() override { --Alive; }

  static inline int Alive = 0;
};

}  // namespace XMLParserTest
