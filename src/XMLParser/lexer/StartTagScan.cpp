/*
 * Scans a whole start tag in place, chaining the RunScan scans, so the name and values are views
 * that last only as long as the input block. On false, Name and Attributes may be partly filled.
 */
#include "XMLParser/lexer/StartTagScan.h"

namespace XMLParser {

bool TStartTagScan::Read(const char* from) {
  Attributes.clear();
  int lines = 0;
  const char* at = ScanNameChars(from + 1);
  Name = std::string_view(from, static_cast<std::size_t>(at - from));
  at = ScanWhite(at, lines);
  LinesAfterName = lines;
  while (HasClass(*at, CharClass::NameStart)) {
    const char* name = at;
    at = ScanNameChars(at + 1);
    std::string_view value;
    const std::string_view attributeName(name, static_cast<std::size_t>(at - name));
    at = ScanAssignedValue(at, lines, value);
    if (at == nullptr) return false;
    at = ScanWhite(at, lines);
    Attributes.push_back({attributeName, value, lines});
  }
  // Reading at[1] stays inside the block: a '/' is not the end mark, so at least that mark
  // follows.
  if (*at == '>') {
    Empty = false;
    End = at + 1;
  } else if (*at == '/' && at[1] == '>') {
    Empty = true;
    End = at + 2;
  } else {
    return false;
  }
  Lines = lines;
  return true;
}

}  // namespace XMLParser
