#pragma once

#include <string>
#include <string_view>

namespace XMLParser {

// Which characters an escaping pass turns into references. An ampersand is
// escaped only where it does not begin a well-formed reference.
enum TEscapeFlags : unsigned {
  escAmpersand = 1u << 0,
  escLessThan = 1u << 1,
  escQuote = 1u << 2,
  escApostrophe = 1u << 3,
  escGreaterThan = 1u << 4,
  escCDataEnd = 1u << 5,  // only the '>' of "]]>"
};

// The escaping of character data, of attribute values and of entity values.
constexpr unsigned escText = escAmpersand | escLessThan | escCDataEnd;
constexpr unsigned escAttribute = escAmpersand | escLessThan | escQuote;
constexpr unsigned escEntityValue = escAmpersand | escQuote;

// Appends text to out with the characters named by flags replaced, in one
// pass over text.
void AppendEscaped(std::string& out, std::string_view text, unsigned flags);

// Length of the entity or character reference ("&name;", "&#digits;",
// "&#xhex;") that begins at text[0], or 0 when none does.
std::size_t ReferenceLength(std::string_view text);

}  // namespace XMLParser
