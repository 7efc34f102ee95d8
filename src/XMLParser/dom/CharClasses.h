#pragma once

#include <array>
#include <cstdint>

namespace XMLParser {

// Character classes of names, tokens and white space, one table look-up per
// character: the tree's name tests and the lexers share them.
namespace CharClass {
constexpr std::uint8_t NameStart = 1;  // may begin a name
constexpr std::uint8_t Name = 2;       // may continue a name
constexpr std::uint8_t White = 4;      // skipped between tokens
constexpr std::uint8_t CharData = 8;   // may begin character data
}  // namespace CharClass

namespace detail {
constexpr std::array<std::uint8_t, 256> MakeCharClasses() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Every byte above 127: the bytes of UTF-8 sequences and Latin-1 letters
    // alike, so names in either encoding are read without decoding them.
    const bool upperHalf = c >= 128;
    const bool nameStart = letter || upperHalf || c == '_' || c == ':';
    const bool digit = c >= '0' && c <= '9';
    std::uint8_t bits = 0;
    if (nameStart) bits |= CharClass::NameStart | CharClass::Name;
    if (digit || c == '-' || c == '.') bits |= CharClass::Name;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') bits |= CharClass::White;
    if (c == '\t' || c == '\n' || c == '\r' || (c >= 32 && c != '<')) bits |= CharClass::CharData;
    table[c] = bits;
  }
  return table;
}
}  // namespace detail

inline constexpr std::array<std::uint8_t, 256> CharClasses = detail::MakeCharClasses();

inline bool HasClass(char c, std::uint8_t charClass) {
  return (CharClasses[static_cast<unsigned char>(c)] & charClass) != 0;
}

}  // namespace XMLParser
