#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "XMLParser/framework/ByteScan.h"

namespace XMLParser {

// Which characters an escaping pass turns into references. An ampersand is
// escaped only where it does not begin a well-formed reference, a percent
// sign only where it does not begin a parameter-entity reference.
enum TEscapeFlags : unsigned {
  escAmpersand = 1u << 0,
  escLessThan = 1u << 1,
  escQuote = 1u << 2,
  escApostrophe = 1u << 3,
  escGreaterThan = 1u << 4,
  escCDataEnd = 1u << 5,  // only the '>' of "]]>"
  // Control characters (codes 0 to 31): the reader turns tab, line feed and
  // carriage return into blanks, so they are written as references. The
  // others are no XML characters, in any form: writing one raises.
  escControl = 1u << 6,
  escPercent = 1u << 7,
  // The ampersand and the quotation mark as character references: entity
  // references stay unexpanded in entity values, character references do not.
  escCharacterForms = 1u << 8,
  // A blank that follows a blank, which reading an entity value drops.
  escSpaceRuns = 1u << 9,
};

// The escaping of character data, of attribute values and of entity values.
constexpr unsigned escText = escAmpersand | escLessThan | escCDataEnd | escControl;
constexpr unsigned escAttribute = escAmpersand | escLessThan | escQuote | escControl;
constexpr unsigned escEntityValue =
    escAmpersand | escQuote | escPercent | escControl | escCharacterForms | escSpaceRuns;

// Raises EConvertError "Character code %d cannot be written in an XML
// document." for a control character other than tab, line feed and carriage
// return, which XML cannot hold, neither as itself nor as a reference.
[[noreturn]] void RaiseUnwritable(unsigned char code);
// The same for the first such character in text, written as it stands.
void RefuseUnwritable(std::string_view text);

// Length of the entity or character reference ("&name;", "&#digits;",
// "&#xhex;") that begins at text[0], or 0 when none does.
std::size_t ReferenceLength(std::string_view text);

// Length of the parameter-entity reference ("%name;") that begins at
// text[0], or 0 when none does.
std::size_t ParameterReferenceLength(std::string_view text);

// What stands in the output for the character at text[i], which the flags
// name: a reference, or the text itself (a kept reference, a '>' that
// closes no CDATA section, a blank after no blank). Returns how many
// characters it consumed.
std::size_t EscapeAt(std::string_view text, std::size_t i, unsigned flags, std::string_view& replacement);

// The bytes other than control characters that some flag names.
constexpr char kPrintableSpecials[] = {'&', '<', '"', '\'', '>', '%', ' '};

// Bytes that an escaping pass with these flags must look at.
constexpr std::array<bool, 256> SpecialBytes(unsigned flags) {
  std::array<bool, 256> special{};
  special['&'] = (flags & escAmpersand) != 0;
  special['<'] = (flags & escLessThan) != 0;
  special['"'] = (flags & escQuote) != 0;
  special['\''] = (flags & escApostrophe) != 0;
  special['>'] = (flags & (escGreaterThan | escCDataEnd)) != 0;
  special['%'] = (flags & escPercent) != 0;
  special[' '] = (flags & escSpaceRuns) != 0;
  for (std::size_t code = 0; code < 32; ++code) special[code] = (flags & escControl) != 0;
  return special;
}

// Keeps every reference of the text as it stands.
struct TKeepAllReferences {
  bool operator()(std::string_view) const { return true; }
};

// Length of the reference that begins at text[i] and that the flags let
// stand ("&...;", and "%name;" where percent signs are escaped), or 0.
inline std::size_t KeepableReferenceAt(std::string_view text, std::size_t i, unsigned flags) {
  if (text[i] == '&') return ReferenceLength(text.substr(i));
  return text[i] == '%' && (flags & escPercent) != 0 ? ParameterReferenceLength(text.substr(i)) : 0;
}

// The escaped sign of a reference that is not kept.
inline std::string_view EscapedSign(char sign, unsigned flags) {
  if (sign == '%') return "&#37;";
  return (flags & escCharacterForms) != 0 ? "&#38;" : "&amp;";
}

namespace detail {

// The escaping pass: next(i) is the position of the first special byte at
// or after i (text.size() when none is left); the runs between them are
// put as they stand.
template <typename Sink, typename Next, typename Keep>
void AppendEscapedWith(Sink& out, std::string_view text, unsigned flags, Next next, Keep keep) {
  std::size_t run = 0;
  std::size_t i = next(0);
  while (i < text.size()) {
    out.Put(text.data() + run, i - run);
    std::string_view replacement;
    const std::size_t reference = KeepableReferenceAt(text, i, flags);
    if (reference > 0 && !keep(text.substr(i, reference))) {
      replacement = EscapedSign(text[i], flags);
      ++i;
    } else {
      i += EscapeAt(text, i, flags, replacement);
    }
    out.Put(replacement.data(), replacement.size());
    run = i;
    i = next(i);
  }
  out.Put(text.data() + run, text.size() - run);
}

// The special bytes of flags as a byte set.
template <unsigned Flags, std::size_t N>
constexpr TByteSet<(Flags & escControl) != 0, N> SpecialByteSet() {
  constexpr std::array<bool, 256> special = SpecialBytes(Flags);
  std::array<char, N> bytes{};
  std::size_t n = 0;
  for (char c : kPrintableSpecials) {
    if (special[static_cast<unsigned char>(c)]) bytes[n++] = c;
  }
  return TByteSet<(Flags & escControl) != 0, N>(bytes);
}

template <unsigned Flags>
constexpr std::size_t PrintableSpecialCount() {
  constexpr std::array<bool, 256> special = SpecialBytes(Flags);
  std::size_t n = 0;
  for (char c : kPrintableSpecials) n += special[static_cast<unsigned char>(c)] ? 1 : 0;
  return n;
}

}  // namespace detail

// Puts text into out (anything with Put(const char*, size_t)) with the
// characters named by flags replaced, in one pass over text; special is
// SpecialBytes(flags). A reference in the text stays as it stands when
// keep(reference) is true; otherwise its ampersand is escaped.
template <typename Sink, typename Keep = TKeepAllReferences>
void AppendEscaped(Sink& out, std::string_view text, unsigned flags, const std::array<bool, 256>& special,
                   Keep keep = Keep()) {
  const auto next = [&](std::size_t i) {
    while (i < text.size() && !special[static_cast<unsigned char>(text[i])]) ++i;
    return i;
  };
  detail::AppendEscapedWith(out, text, flags, next, keep);
}

// The same with flags fixed at compile time, for the writers' hot paths:
// the runs of ordinary bytes are found many bytes at a time.
template <unsigned Flags, typename Sink, typename Keep = TKeepAllReferences>
void AppendEscaped(Sink& out, std::string_view text, Keep keep = Keep()) {
  static constexpr auto kSet = detail::SpecialByteSet<Flags, detail::PrintableSpecialCount<Flags>()>();
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto next = [&](std::size_t i) {
    return static_cast<std::size_t>(kSet.findFirst(begin + i, end) - begin);
  };
  detail::AppendEscapedWith(out, text, Flags, next, keep);
}

}  // namespace XMLParser
