#include "XMLParser/dtd/CharacterReference.h"

#include <cstdint>

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/ContentFacts.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

constexpr std::uint32_t NoCharacter = 0x110000;  // beyond the last code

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
    const std::uint32_t digit = detail::DigitValues[static_cast<unsigned char>(c)];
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

bool IsLatin1(const std::string& encoding) {
  static const char* const names[] = {"ISO-8859-1", "ISO_8859-1:1987", "ISO_8859-1", "latin1",     "l1",
                                      "iso-ir-100", "IBM819",          "CP819",      "csISOLatin1"};
  for (const char* name : names) {
    if (SameText(encoding, name)) return true;
  }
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
    : Document(document),
      Facts(facts),
      Standard(ParsedWithStandardXML(document)),
      Reach(static_cast<TReach>(facts.EncodingReach)) {}

std::uint32_t TCharacterReferenceEncoder::CodePoint(std::string_view name) const {
  const std::uint32_t code = CodeOf(name.substr(name.empty() ? 0 : 1), Standard);
  if (!IsXMLCharacter(code) || (IsControlCode(code) && Standard))
    throw EXMLParserError(
        Format("Character reference \"%s\" does not name an XML character.", Written(name)));
  return code;
}

std::size_t TCharacterReferenceEncoder::Encode(std::string_view name, char (&bytes)[4]) {
  return BytesOf(CodePoint(name), bytes);
}

bool TCharacterReferenceEncoder::Keeps(std::string_view name) {
  if (name.size() < 2 || name[0] != '#') return false;
  const std::uint32_t code = CodeOf(name.substr(1), Standard);
  if (!IsXMLCharacter(code) || (IsControlCode(code) && Standard)) return false;
  char bytes[4];
  return BytesOf(code, bytes) == 0;
}

// Every encoding read holds the codes below 128 as those very bytes, so the
// most common references need no look at the document's encoding.
std::size_t TCharacterReferenceEncoder::BytesOf(std::uint32_t code, char* out) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (Reach == TReach::Unknown) {
    Reach = FindReach();
    Facts.EncodingReach = static_cast<unsigned char>(Reach);
  }
  if (Reach == TReach::Unicode) return WriteUtf8(code, out);
  // Where windows-1252 and Latin-1 agree.
  const bool held = code <= 255 && (Reach == TReach::Latin1 || (Reach == TReach::Windows1252 && code >= 160));
  if (!held) return 0;
  out[0] = static_cast<char>(code);
  return 1;
}

TCharacterReferenceEncoder::TReach TCharacterReferenceEncoder::FindReach() {
  std::string& encoding = Facts.Encoding;
  if (!Facts.EncodingRead) {
    const TXMLDocument* source = EncodingSource(Document);
    // Decoded text is UTF-8 whatever the declaration says.
    if (source != nullptr)
      encoding = source->TextEncoding.empty() ? source->getEncoding() : source->TextEncoding;
    if (SameText(encoding, "UTF-8")) encoding.clear();
    Facts.EncodingRead = true;
  }
  if (encoding.empty()) return TReach::Unicode;
  if (IsLatin1(encoding)) return TReach::Latin1;
  return SameText(encoding, "windows-1252") ? TReach::Windows1252 : TReach::Ascii;
}

TReferenceInPlace TCharacterReferenceEncoder::ReadAbove127(std::uint32_t code, std::size_t length,
                                                           char* out) {
  const std::size_t count = IsXMLCharacter(code) ? BytesOf(code, out) : 0;
  return {count != 0 ? length : 0, count};
}

std::size_t EncodeCharacterReference(std::string_view name, const TXMLDocument* document, char (&bytes)[4]) {
  TContentFacts facts;
  return TCharacterReferenceEncoder(document, facts).Encode(name, bytes);
}

bool IsKeptCharacterReference(std::string_view name, const TXMLDocument* document) {
  TContentFacts facts;
  return TCharacterReferenceEncoder(document, facts).Keeps(name);
}

std::string CharacterReferenceBytes(std::string_view name, const TXMLDocument* document) {
  char bytes[4];
  const std::size_t count = EncodeCharacterReference(name, document, bytes);
  return std::string(bytes, count);
}

}  // namespace XMLParser
