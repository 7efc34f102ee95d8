#pragma once

#include <array>
#include <cstddef>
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

// Length of the entity or character reference ("&name;", "&#digits;",
// "&#xhex;") that begins at text[0], or 0 when none does.
std::size_t ReferenceLength(std::string_view text);

// What stands in the output for the character at text[i], which the flags
// name: a reference, or the text itself (a kept reference, or a '>' that
// closes no CDATA section). Returns how many characters it consumed.
std::size_t EscapeAt(std::string_view text, std::size_t i, unsigned flags, std::string_view& replacement);

// Bytes that an escaping pass with these flags must look at.
constexpr std::array<bool, 256> SpecialBytes(unsigned flags) {
  std::array<bool, 256> special{};
  special['&'] = (flags & escAmpersand) != 0;
  special['<'] = (flags & escLessThan) != 0;
  special['"'] = (flags & escQuote) != 0;
  special['\''] = (flags & escApostrophe) != 0;
  special['>'] = (flags & (escGreaterThan | escCDataEnd)) != 0;
  return special;
}

// Puts text into out (anything with Put(const char*, size_t)) with the
// characters named by flags replaced, in one pass over text; special is
// SpecialBytes(flags).
template <typename Sink>
void AppendEscaped(Sink& out, std::string_view text, unsigned flags, const std::array<bool, 256>& special) {
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!special[static_cast<unsigned char>(text[i])]) {
      ++i;
      continue;
    }
    out.Put(text.data() + run, i - run);
    std::string_view replacement;
    i += EscapeAt(text, i, flags, replacement);
    out.Put(replacement.data(), replacement.size());
    run = i;
  }
  out.Put(text.data() + run, text.size() - run);
}

// The same with flags fixed at compile time, for the writers' hot paths.
template <unsigned Flags, typename Sink>
void AppendEscaped(Sink& out, std::string_view text) {
  static constexpr std::array<bool, 256> special = SpecialBytes(Flags);
  AppendEscaped(out, text, Flags, special);
}

}  // namespace XMLParser
