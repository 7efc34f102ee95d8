#include "XMLParser/dtd/CharacterReference.h"

#include <array>
#include <cstdint>

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/ContentFacts.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

constexpr std::uint32_t NoCharacter = 0x110000;  // beyond the last code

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
constexpr std::array<std::uint8_t, 256> DigitValues = MakeDigitValues();

// The code of the digits after "#" (hexadecimal after 'x', and after 'X' as
// the lenient mode has always read it); NoCharacter when they are no number
// or the number is beyond every character.
std::uint32_t CodeOf(std::string_view digits, bool standard) {
  std::uint32_t base = 10;
  if (!digits.empty() && (digits[0] == 'x' || (digits[0] == 'X' && !standard))) {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return NoCharacter;
  std::uint32_t code = 0;
  for (const char c : digits) {
    const std::uint32_t digit = DigitValues[static_cast<unsigned char>(c)];
    if (digit >= base) return NoCharacter;
    code = code * base + digit;
    if (code >= NoCharacter) return NoCharacter;
  }
  return code;
}

bool IsXMLCharacter(std::uint32_t code) {
  return code != 0 && !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF &&
         code < NoCharacter;
}

bool IsControlCode(std::uint32_t code) { return code < 32 && code != '\t' && code != '\n' && code != '\r'; }

std::size_t Utf8(std::uint32_t code, char (&bytes)[4]) {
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

bool IsLatin1(const std::string& encoding) {
  static const char* const names[] = {"ISO-8859-1", "ISO_8859-1:1987", "ISO_8859-1", "latin1",     "l1",
                                      "iso-ir-100", "IBM819",          "CP819",      "csISOLatin1"};
  for (const char* name : names) {
    if (SameText(encoding, name)) return true;
  }
  return false;
}

// Whether the encoding holds the code in one byte.
bool HoldsInOneByte(const std::string& encoding, std::uint32_t code) {
  if (code <= 127) return true;
  if (IsLatin1(encoding)) return code <= 255;
  // Where windows-1252 and Latin-1 agree.
  if (SameText(encoding, "windows-1252")) return code >= 160 && code <= 255;
  return false;
}

// Entity content is read into a document of its own, in the encoding of
// the document that refers to it.
const TXMLDocument* EncodingSource(const TXMLDocument* document) {
  while (document != nullptr && document->Parser != nullptr &&
         document->Parser->GetReferringDocument() != nullptr)
    document = document->Parser->GetReferringDocument();
  return document;
}

// The reference as it stands in the text, for messages.
std::string Written(std::string_view name) { return "&" + std::string(name) + ";"; }

bool ParsedWithStandardXML(const TXMLDocument* document) {
  return document != nullptr && document->Parser != nullptr && document->Parser->StandardXML;
}

}  // namespace

TCharacterReferenceEncoder::TCharacterReferenceEncoder(const TXMLDocument* document, TContentFacts& facts)
    : Document(document), Facts(facts), Standard(ParsedWithStandardXML(document)) {}

std::size_t TCharacterReferenceEncoder::Encode(std::string_view name, char (&bytes)[4]) {
  const std::uint32_t code = CodeOf(name.substr(name.empty() ? 0 : 1), Standard);
  if (!IsXMLCharacter(code) || (IsControlCode(code) && Standard))
    throw EXMLParserError(
        Format("Character reference \"%s\" does not name an XML character.", Written(name)));
  // Every encoding read holds the codes below 128 as those very bytes, so
  // the most common references need no look at the document's encoding.
  if (code < 0x80) return Utf8(code, bytes);
  std::string& encoding = Facts.Encoding;
  if (!Facts.EncodingRead) {
    const TXMLDocument* source = EncodingSource(Document);
    if (source != nullptr) encoding = source->getEncoding();
    if (SameText(encoding, "UTF-8")) encoding.clear();
    Facts.EncodingRead = true;
  }
  if (encoding.empty()) return Utf8(code, bytes);
  if (!HoldsInOneByte(encoding, code)) {
    throw EXMLParserError(
        Format("Character reference \"%s\" cannot be represented in the document's encoding \"%s\".",
               Written(name), encoding));
  }
  bytes[0] = static_cast<char>(code);
  return 1;
}

std::size_t EncodeCharacterReference(std::string_view name, const TXMLDocument* document, char (&bytes)[4]) {
  TContentFacts facts;
  return TCharacterReferenceEncoder(document, facts).Encode(name, bytes);
}

std::string CharacterReferenceBytes(std::string_view name, const TXMLDocument* document) {
  char bytes[4];
  const std::size_t count = EncodeCharacterReference(name, document, bytes);
  return std::string(bytes, count);
}

}  // namespace XMLParser
