#pragma once

#include <string_view>
#include <vector>

#include "XMLParser/lexer/RunScan.h"

namespace XMLParser {

// After an attribute's name: white space, "=", white space and a quoted
// value. Gives the position after the closing quote and the value's text
// (without its quotes), or nil when these do not follow.
[[gnu::always_inline]] inline const char* ScanAssignedValue(const char* at, int& lines,
                                                            std::string_view& value) {
  // Mostly "=" follows the name, and the quote the "=", at once.
  if (*at != '=') at = ScanWhite(at, lines);
  if (*at != '=') return nullptr;
  ++at;
  if (*at != '"' && *at != '\'') at = ScanWhite(at, lines);
  const char quote = *at;
  if (quote != '"' && quote != '\'') return nullptr;
  const char* start = at + 1;
  const char* end = ScanToQuote(start, quote, lines);
  if (*end != quote) return nullptr;
  value = std::string_view(start, static_cast<std::size_t>(end - start));
  return end + 1;
}

// One attribute of a scanned start tag.
struct TScannedAttribute {
  std::string_view Name;
  std::string_view Value;
  // The line feeds from the tag's name to the token after the value.
  int Lines;
};

// A start tag read in one pass where it stands whole in one block: its name,
// its attributes' names and values where they stand, and the line feeds up to
// each token that follows a name or a value, which is the line the token
// reader stands on when it hands the element or attribute on.
class TStartTagScan {
 public:
  // Reads the tag from its name's first character (a name-start character).
  // False when the tag reaches the block's end or holds anything but names,
  // "=", quoted values and white space before its ">" or "/>": the token
  // reader then reads it, and raises what is wrong with it.
  bool Read(const char* from);

  std::string_view Name;
  int LinesAfterName = 0;
  std::vector<TScannedAttribute> Attributes;
  // The line feeds up to the closing delimiter.
  int Lines = 0;
  // Closed by "/>".
  bool Empty = false;
  // Past the closing delimiter.
  const char* End = nullptr;
};

}  // namespace XMLParser
