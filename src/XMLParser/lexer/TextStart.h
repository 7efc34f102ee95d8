#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace XMLParser {

// How the text of a document, DTD file or entity file is to be read.
struct TInputEncoding {
  // The encoding to decode into UTF-8 ("UTF-16LE", "ISO-8859-2", ...);
  // empty when the bytes are read as they stand.
  std::string Name;
  // The bytes of a byte order mark at the start, which readers skip.
  std::size_t MarkLength = 0;
};

// Looks at the first bytes of a text. UTF-16 and UTF-32, recognised by a
// byte order mark or by a first '<' two or four bytes wide, are always
// decoded; with decodeDeclared every text is, from the encoding its XML or
// text declaration names (UTF-8 when it names none). Four-byte text in an
// unusual byte order raises EXMLParserError "Invalid UTF-32 text." at line 1
// with fileName.
TInputEncoding FindInputEncoding(std::string_view start, bool decodeDeclared, const std::string& fileName);

// For text decoded from UTF-16 or UTF-32 (encoding, as FindInputEncoding
// named it): an encoding declaration at the start of the decoded text must
// name that form, else EXMLParserError Format("Encoding declaration: \"%s\"
// is not the encoding of the text, %s.", declared, "UTF-16") at line 1.
void CheckDeclaredEncoding(std::string_view decodedStart, const std::string& encoding,
                           const std::string& fileName);

// The text of an entity file read whole, decoded as FindInputEncoding says
// (or without its UTF-8 byte order mark). Raises as TDecodingStream does.
std::string DecodedFileText(std::string text, bool decodeDeclared, const std::string& fileName);

}  // namespace XMLParser
