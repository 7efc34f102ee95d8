#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "XMLParser/framework/TextCodec.h"

namespace XMLParser {

struct TContentFacts;
class TXMLDocument;

// The bytes a character reference stands for, from its name as it stands
// between "&" and ";" ("#233", "#x4E2D"): the character in the encoding the
// document declares. UTF-8 when it declares UTF-8 or nothing; one byte for
// ISO-8859-1 (and its registered aliases) up to 255, for windows-1252 up to
// 127 and from 160 to 255, and for any other encoding up to 127. Empty for
// a character the encoding cannot hold: a value keeps such a reference as
// it is written. Raises EXMLParserError for a code that is no XML
// character (or no number) and for a control code when the document is
// parsed with StandardXML. document may be nil (UTF-8, lenient).
std::string CharacterReferenceBytes(std::string_view name, const TXMLDocument* document);

// The same into bytes (at most four), without a string; returns how many
// (0 for a kept reference).
std::size_t EncodeCharacterReference(std::string_view name, const TXMLDocument* document, char (&bytes)[4]);

// Whether the reference (its name, "#402") names an XML character that the
// document's encoding cannot hold, which a value keeps as written.
bool IsKeptCharacterReference(std::string_view name, const TXMLDocument* document);

// A reference read where it stands in a value.
struct TReferenceInPlace {
  std::size_t Length;  // from the '&' to the ';', 0 when it was not read
  std::size_t Bytes;   // the bytes written for it
};

// EncodeCharacterReference for many references of one document: the
// document's parse mode is read once, and its encoding at most once, kept
// in facts (which may be the parser's, ContentFacts.h).
class TCharacterReferenceEncoder {
 public:
  TCharacterReferenceEncoder(const TXMLDocument* document, TContentFacts& facts);
  std::size_t Encode(std::string_view name, char (&bytes)[4]);
  // The code the reference names; raises as Encode does for none.
  std::uint32_t CodePoint(std::string_view name) const;
  // Whether Encode would give no bytes for the reference: it names an XML
  // character that the encoding cannot hold.
  bool Keeps(std::string_view name);
  // The common form of a character reference, at the '&' of "&#" with at
  // least four characters from at to end: decimal or "x" and hexadecimal
  // digits, for a character from the space up that the encoding holds. Its
  // bytes are written to out (room for four); any other reference is left
  // unread, for Encode to read or refuse.
  TReferenceInPlace ReadInPlace(const char* at, const char* end, char* out);

 private:
  // Which codes the document's encoding holds, found at the first code
  // above 127 and kept in the facts.
  enum class TReach : unsigned char { Unknown, Unicode, Latin1, Windows1252, Ascii };

  // The rest of ReadInPlace for a code above 127 that it has not written.
  TReferenceInPlace ReadAbove127(std::uint32_t code, std::size_t length, char* out);

  // The bytes of an XML character, 0 when the encoding cannot hold it.
  std::size_t BytesOf(std::uint32_t code, char* out);
  TReach FindReach();

  const TXMLDocument* Document;
  TContentFacts& Facts;
  bool Standard;
  TReach Reach;
};

namespace detail {
// The value of each byte as a digit, 16 or more for a byte that is none.
constexpr std::array<std::uint8_t, 256> MakeDigitValues() {
  std::array<std::uint8_t, 256> values{};
  for (auto& value : values) value = 255;
  for (int c = 0; c < 10; ++c) values['0' + c] = static_cast<std::uint8_t>(c);
  for (int c = 0; c < 6; ++c) {
    values['a' + c] = static_cast<std::uint8_t>(10 + c);
    values['A' + c] = static_cast<std::uint8_t>(10 + c);
  }
  return values;
}
inline constexpr std::array<std::uint8_t, 256> DigitValues = MakeDigitValues();

// Reads the digits of base from digit on into code; returns where they end.
template <std::uint32_t Base>
const char* ReadDigits(const char* digit, const char* end, std::uint32_t& code) {
  for (std::uint32_t value; digit != end && (value = DigitValues[static_cast<unsigned char>(*digit)]) < Base;
       ++digit)
    code = code * Base + value;
  return digit;
}
}  // namespace detail

// The digits are read as Encode reads them, seven at most (more are left to
// it: they may be leading zeros, and the code read past them wraps around);
// "X", which the modes read differently, and the codes below the space,
// which they judge differently, are left to it.
inline TReferenceInPlace TCharacterReferenceEncoder::ReadInPlace(const char* at, const char* end, char* out) {
  const bool hexadecimal = at[2] == 'x';
  const char* const digits = at + 2 + (hexadecimal ? 1 : 0);
  std::uint32_t code = 0;
  const char* const digit =
      hexadecimal ? detail::ReadDigits<16>(digits, end, code) : detail::ReadDigits<10>(digits, end, code);
  const auto count = static_cast<std::size_t>(digit - digits);
  if (count == 0 || count > 7 || digit == end || *digit != ';' || code < ' ') return {0, 0};
  const auto length = static_cast<std::size_t>(digit + 1 - at);
  // Below the surrogates every code is an XML character.
  if (code < 0x80 || (code < 0xD800 && Reach == TReach::Unicode)) return {length, WriteUtf8(code, out)};
  return ReadAbove127(code, length, out);
}

}  // namespace XMLParser
