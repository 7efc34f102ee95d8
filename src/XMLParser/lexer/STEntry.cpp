#include "XMLParser/lexer/STEntry.h"

namespace XMLParser {

const std::string& TSTEntry::NoText() {
  static const std::string empty;
  return empty;
}

}  // namespace XMLParser
