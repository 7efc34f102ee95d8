/*
 * Brings public identifiers to one comparable spelling. A caller tests for the URN form, unwraps
 * it if it is one, and then normalizes the result, since unwrapping leaves runs of spaces as they
 * come.
 */
#include "XMLParser/catalog/PublicIdentifier.h"

#include <strings.h>

namespace XMLParser {

namespace {

constexpr char URNPrefix[] = "urn:publicid:";
// sizeof counts the terminating null, hence the minus one.
constexpr std::size_t URNPrefixLength = sizeof URNPrefix - 1;

bool IsIdentifierSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The character a %-escape of a wrapped identifier stands for, or 0.
char UnescapedCharacter(const std::string& text, std::size_t at) {
  static const char* const escapes[][2] = {{"%2B", "+"}, {"%3A", ":"}, {"%2F", "/"}, {"%3B", ";"},
                                           {"%27", "'"}, {"%3F", "?"}, {"%23", "#"}, {"%25", "%"}};
  for (const auto& escape : escapes) {
    if (text.size() >= at + 3 && strncasecmp(text.c_str() + at, escape[0], 3) == 0) return escape[1][0];
  }
  return 0;
}

}  // namespace

std::string NormalizePublicId(const std::string& publicId) {
  std::string normalized;
  normalized.reserve(publicId.size());
  bool pendingSpace = false;
  for (const char c : publicId) {
    if (IsIdentifierSpace(c)) {
      // The space is only noted here and written once another character follows, so leading and
      // trailing runs vanish.
      pendingSpace = !normalized.empty();
      continue;
    }
    if (pendingSpace) normalized += ' ';
    pendingSpace = false;
    normalized += c;
  }
  return normalized;
}

bool IsPublicIdURN(const std::string& text) {
  return text.size() >= URNPrefixLength && strncasecmp(text.c_str(), URNPrefix, URNPrefixLength) == 0;
}

std::string UnwrapPublicIdURN(const std::string& urn) {
  std::string unwrapped;
  // Starts past the prefix without checking for it, so IsPublicIdURN must have returned true.
  for (std::size_t i = URNPrefixLength; i < urn.size(); ++i) {
    const char c = urn[i];
    const char unescaped = c == '%' ? UnescapedCharacter(urn, i) : 0;
    if (unescaped != 0) {
      unwrapped += unescaped;
      // Together with the loop's own step this passes all three characters. The decoded one is not
      // examined again, so "%2B" gives a plus sign and not a space.
      i += 2;
    } else if (c == '+') {
      unwrapped += ' ';
    } else if (c == ':') {
      unwrapped += "//";
    } else if (c == ';') {
      unwrapped += "::";
    } else {
      unwrapped += c;
    }
  }
  return unwrapped;
}

}  // namespace XMLParser
