#include "writer/Escape.h"

#include <array>

#include "dom/Names.h"

namespace XMLParser {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of the run of characters from text[from] on that satisfy accept.
template <typename Predicate>
std::size_t RunLength(std::string_view text, std::size_t from, Predicate accept) {
  std::size_t i = from;
  while (i < text.size() && accept(static_cast<unsigned char>(text[i]))) ++i;
  return i - from;
}

// Length of "&" + body + ";" when text holds a non-empty body from `from`
// on, accepted by accept and closed by ';'; else 0.
template <typename Predicate>
std::size_t ClosedReference(std::string_view text, std::size_t from, Predicate accept) {
  const std::size_t body = RunLength(text, from, accept);
  const std::size_t close = from + body;
  return body > 0 && close < text.size() && text[close] == ';' ? close + 1 : 0;
}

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

bool EndsCDataSection(std::string_view text, std::size_t i) {
  return i >= 2 && text[i - 1] == ']' && text[i - 2] == ']';
}

// Writes the special character at text[i] and returns the index after what
// was consumed (a kept reference is consumed whole).
std::size_t AppendSpecial(std::string& out, std::string_view text, std::size_t i, unsigned flags) {
  switch (text[i]) {
    case '&': {
      const std::size_t kept = ReferenceLength(text.substr(i));
      if (kept > 0) {
        out.append(text.data() + i, kept);
        return i + kept;
      }
      out += "&amp;";
      break;
    }
    case '<': out += "&lt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&apos;"; break;
    default:
      if ((flags & escGreaterThan) != 0 || ((flags & escCDataEnd) != 0 && EndsCDataSection(text, i))) {
        out += "&gt;";
      } else {
        out += '>';
      }
  }
  return i + 1;
}

void AppendEscapedBy(std::string& out, std::string_view text, unsigned flags,
                     const std::array<bool, 256>& special) {
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!special[static_cast<unsigned char>(text[i])]) {
      ++i;
      continue;
    }
    out.append(text.data() + run, i - run);
    i = AppendSpecial(out, text, i, flags);
    run = i;
  }
  out.append(text.data() + run, text.size() - run);
}

template <unsigned Flags>
void AppendEscapedWith(std::string& out, std::string_view text) {
  static constexpr std::array<bool, 256> special = SpecialBytes(Flags);
  AppendEscapedBy(out, text, Flags, special);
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

void AppendEscaped(std::string& out, std::string_view text, unsigned flags) {
  // The writers' own combinations keep their tables ready; others build one.
  switch (flags) {
    case escText: AppendEscapedWith<escText>(out, text); break;
    case escAttribute: AppendEscapedWith<escAttribute>(out, text); break;
    case escEntityValue: AppendEscapedWith<escEntityValue>(out, text); break;
    default: AppendEscapedBy(out, text, flags, SpecialBytes(flags));
  }
}

}  // namespace XMLParser
