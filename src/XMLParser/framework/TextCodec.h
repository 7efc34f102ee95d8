#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace XMLParser {

// The encoding forms of Unicode that are read and written without the C
// library's converters.
enum class TUnicodeForm : std::uint8_t { None, UTF16LE, UTF16BE, UTF32LE, UTF32BE };

// What the first bytes of a document, DTD file or entity file tell about its
// encoding.
struct TTextStart {
  // A form recognised by its byte order mark or by a first '<' two or four
  // bytes wide; None for UTF-8 and single-byte text.
  TUnicodeForm Form = TUnicodeForm::None;
  // The bytes of the byte order mark (of UTF-8 too), which readers skip.
  std::size_t MarkLength = 0;
  // Four-byte text in an unusual byte order (2143 or 3412), which no
  // reader decodes.
  bool UnusualOrder = false;
};
TTextStart DetectTextStart(std::string_view start);

// "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE"; empty for None.
const char* UnicodeFormName(TUnicodeForm form);
bool IsUTF16(TUnicodeForm form);
// The form an encoding declaration names: UTF-16 (and UCS-2) little-endian
// unless it says big-endian, UTF-32 (and UCS-4) likewise; None for every
// other name.
TUnicodeForm DeclaredUnicodeForm(const std::string& encoding);
// The same form in the other byte order.
TUnicodeForm SwappedForm(TUnicodeForm form);

// Whether the name stands for UTF-8, whose text needs no conversion.
bool IsUTF8Name(const std::string& encoding);

// Reads one UTF-8 character of [at, end) into code and returns its length;
// 0 for bytes that begin no well-formed character (a surrogate or an
// overlong form included), or for a character cut at end when cut is nil.
// With cut given, *cut tells whether the bytes are a valid beginning cut
// at end (and 0 is returned).
std::size_t ReadUtf8(const char* at, const char* end, std::uint32_t& code, bool* cut = nullptr);
// The UTF-8 form of a code below 0x110000; returns its size.
inline std::size_t WriteUtf8(std::uint32_t code, char* bytes) {
  if (code < 0x80) {
    bytes[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    bytes[0] = static_cast<char>(0xC0 | (code >> 6));
    bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    bytes[0] = static_cast<char>(0xE0 | (code >> 12));
    bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  bytes[0] = static_cast<char>(0xF0 | (code >> 18));
  bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

// Appends the UTF-8 form of a code below 0x110000.
inline void AppendUtf8(std::uint32_t code, std::string& out) {
  char bytes[4];
  out.append(bytes, WriteUtf8(code, bytes));
}

// Turns text of one encoding into UTF-8, piece by piece.
class TTextDecoder {
 public:
  virtual ~TTextDecoder() = default;
  // A decoder for the Unicode form, or for the encoding through the C
  // library's iconv; nil when the encoding is not known.
  static std::unique_ptr<TTextDecoder> Create(TUnicodeForm form);
  static std::unique_ptr<TTextDecoder> Create(const std::string& encoding);
  // Appends the UTF-8 form of the whole characters of [in, end) to out and
  // moves in past them; the bytes of a character cut at end stay unread.
  // Returns false at bytes that are no character of the encoding, with in
  // standing at them.
  virtual bool Decode(const char*& in, const char* end, std::string& out) = 0;
};

// Turns UTF-8 text into one encoding, piece by piece.
class TTextEncoder {
 public:
  virtual ~TTextEncoder() = default;
  // As TTextDecoder::Create; an encoder of a Unicode form begins its output
  // with a byte order mark.
  static std::unique_ptr<TTextEncoder> Create(TUnicodeForm form);
  static std::unique_ptr<TTextEncoder> Create(const std::string& encoding);
  // Appends the encoded form of the whole characters of [in, end) to out
  // and moves in past them; a character cut at end stays unread. Returns
  // false at a character the encoding cannot hold, or at bytes that are no
  // UTF-8, with in standing at them.
  virtual bool Encode(const char*& in, const char* end, std::string& out) = 0;
  // Appends what ends the output (the return to the initial shift state of
  // a stateful encoding).
  virtual void Finish(std::string&) {}
  // Whether the encoding holds the character (below 0x110000).
  virtual bool Holds(std::uint32_t code) = 0;
  // Whether every character of XML is held (a Unicode form).
  virtual bool HoldsAll() const { return false; }
  // The bytes that begin the output: the byte order mark, or nothing.
  virtual std::string_view Start() const { return {}; }
};

}  // namespace XMLParser
