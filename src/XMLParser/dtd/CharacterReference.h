#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace XMLParser {

struct TContentFacts;
class TXMLDocument;

// The bytes a character reference stands for, from its name as it stands
// between "&" and ";" ("#233", "#x4E2D"): the character in the encoding the
// document declares. UTF-8 when it declares UTF-8 or nothing; one byte for
// ISO-8859-1 (and its registered aliases) up to 255, for windows-1252 up to
// 127 and from 160 to 255, and for any other encoding up to 127. Raises
// EXMLParserError for a code that is no XML character (or no number), for
// a control code when the document is parsed with StandardXML, and for a
// code the encoding cannot hold. document may be nil (UTF-8, lenient).
std::string CharacterReferenceBytes(std::string_view name, const TXMLDocument* document);

// The same into bytes (at most four), without a string; returns how many.
std::size_t EncodeCharacterReference(std::string_view name, const TXMLDocument* document, char (&bytes)[4]);

// EncodeCharacterReference for many references of one document: the
// document's parse mode is read once, and its encoding at most once, kept
// in facts (which may be the parser's, ContentFacts.h).
class TCharacterReferenceEncoder {
 public:
  TCharacterReferenceEncoder(const TXMLDocument* document, TContentFacts& facts);
  std::size_t Encode(std::string_view name, char (&bytes)[4]);

 private:
  const TXMLDocument* Document;
  TContentFacts& Facts;
  bool Standard;
};

}  // namespace XMLParser
