#pragma once

#include <string>
#include <vector>

#include "XMLParser/framework/Strings.h"

namespace XMLParserTest {

// The items of a string list, first to last, for comparing in one go.
inline std::vector<std::string> StringsOf(const XMLParser::TStrings& strings) {
  std::vector<std::string> items;
  for (int i = 0; i < strings.Count(); ++i) items.push_back(strings[i]);
  return items;
}

}  // namespace XMLParserTest
