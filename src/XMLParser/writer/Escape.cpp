/*
 * Decides what replaces each special character of a text being escaped. The passes in Escape.h
 * find such a character and call EscapeAt, which returns how many characters it consumed and sets
 * the replacement to a view of the text itself, a literal or a static table; the view is valid
 * only while that text lives. References are judged by their form alone, not by whether their name
 * is declared.
 */
#include "XMLParser/writer/Escape.h"

#include <string>

#include "XMLParser/dom/Names.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"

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
  // The length counts from text[0], not from the body: "&#65;" with from 2 stops at index 4 and
  // gives 5. An empty body such as "&#;" gives 0.
  return close > from && close < text.size() && text[close] == ';' ? close + 1 : 0;
}

// Length of the sign, a name and ';' at text[0], or 0.
std::size_t NamedReferenceLength(std::string_view text) {
  if (text.size() < 3 || !isNameStartChar(static_cast<unsigned char>(text[1]))) return 0;
  return ClosedReference(text, 1, isNameChar);
}

// Looks back in the source text only, so a "]]" that ended an earlier text goes unseen.
bool EndsCDataSection(std::string_view text, std::size_t i) {
  return i >= 2 && text[i - 1] == ']' && text[i - 2] == ']';
}

bool IsXMLControl(unsigned char code) { return code == '\t' || code == '\n' || code == '\r'; }

// "&#n;" for the control character code (0 to 31).
std::string_view ControlReference(unsigned char code) {
  if (!IsXMLControl(code)) RaiseUnwritable(code);
  // Static because the returned view points into it and must outlive the call.
  static const auto references = [] {
    std::array<std::string, 32> all;
    for (std::size_t c = 0; c < all.size(); ++c) all[c] = "&#" + std::to_string(c) + ";";
    return all;
  }();
  return references[code];
}

// The reference of length kept at text[i], unchanged, or escaped when none
// begins there.
std::size_t KeptOr(std::string_view text, std::size_t i, std::size_t kept, std::string_view escaped,
                   std::string_view& replacement) {
  // A kept reference is consumed whole, so the pass does not meet its characters again: "&lt;"
  // gives 4, a bare ampersand 1.
  replacement = kept > 0 ? text.substr(i, kept) : escaped;
  return kept > 0 ? kept : 1;
}

}  // namespace

void RaiseUnwritable(unsigned char code) {
  throw EConvertError(Format("Character code %d cannot be written in an XML document.", int(code)));
}

void RefuseUnwritable(std::string_view text) {
  for (const char c : text) {
    // Where char is signed, bytes above 127 are negative and would pass for control characters
    // without the cast.
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' && !IsXMLControl(code)) RaiseUnwritable(code);
  }
}

std::size_t ReferenceLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return 0;
  if (text[1] != '#') return NamedReferenceLength(text);
  // Only a small x starts the hexadecimal form; "&#X41;" fails the digit test below and gives 0.
  if (text[2] == 'x') return ClosedReference(text, 3, IsHexDigit);
  return ClosedReference(text, 2, IsDigit);
}

std::size_t ParameterReferenceLength(std::string_view text) {
  return !text.empty() && text[0] == '%' ? NamedReferenceLength(text) : 0;
}

std::size_t EscapeAt(std::string_view text, std::size_t i, unsigned flags, std::string_view& replacement) {
  const bool characterForms = (flags & escCharacterForms) != 0;
  switch (text[i]) {
    case '&':
      return KeptOr(text, i, ReferenceLength(text.substr(i)), characterForms ? "&#38;" : "&amp;",
                    replacement);
    case '%':
      return KeptOr(text, i, ParameterReferenceLength(text.substr(i)), "&#37;", replacement);
    case '<':
      replacement = "&lt;";
      break;
    case '"':
      replacement = characterForms ? "&#34;" : "&quot;";
      break;
    case '\'':
      replacement = "&apos;";
      break;
    case ' ':
      // The first blank of a run stays, so three blanks become one blank and two references.
      replacement = i > 0 && text[i - 1] == ' ' ? "&#32;" : " ";
      break;
    case '>': {
      const bool escaped =
          (flags & escGreaterThan) != 0 || ((flags & escCDataEnd) != 0 && EndsCDataSection(text, i));
      replacement = escaped ? "&gt;" : text.substr(i, 1);
      break;
    }
    // Call only for bytes the flags name: an ordinary letter would land here and raise.
    default:  // a control character
      replacement = ControlReference(static_cast<unsigned char>(text[i]));
  }
  return 1;
}

}  // namespace XMLParser
