#include "writer/Escape.h"

#include "dom/Names.h"

namespace XMLParser {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of "&" + body + ";" when text holds a non-empty body from `from`
// on, made of characters that accept takes, and closed by ';'; else 0.
template <typename Predicate>
std::size_t ClosedReference(std::string_view text, std::size_t from, Predicate accept) {
  std::size_t close = from;
  while (close < text.size() && accept(static_cast<unsigned char>(text[close]))) ++close;
  return close > from && close < text.size() && text[close] == ';' ? close + 1 : 0;
}

bool EndsCDataSection(std::string_view text, std::size_t i) {
  return i >= 2 && text[i - 1] == ']' && text[i - 2] == ']';
}

}  // namespace

std::size_t ReferenceLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return 0;
  if (text[1] != '#') {
    if (!isNameStartChar(static_cast<unsigned char>(text[1]))) return 0;
    return ClosedReference(text, 1, isNameChar);
  }
  if (text[2] == 'x') return ClosedReference(text, 3, IsHexDigit);
  return ClosedReference(text, 2, IsDigit);
}

std::size_t EscapeAt(std::string_view text, std::size_t i, unsigned flags, std::string_view& replacement) {
  switch (text[i]) {
    case '&': {
      const std::size_t kept = ReferenceLength(text.substr(i));
      replacement = kept > 0 ? text.substr(i, kept) : "&amp;";
      return kept > 0 ? kept : 1;
    }
    case '<':
      replacement = "&lt;";
      break;
    case '"':
      replacement = "&quot;";
      break;
    case '\'':
      replacement = "&apos;";
      break;
    default:
      const bool escaped =
          (flags & escGreaterThan) != 0 || ((flags & escCDataEnd) != 0 && EndsCDataSection(text, i));
      replacement = escaped ? "&gt;" : text.substr(i, 1);
  }
  return 1;
}

}  // namespace XMLParser
