#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace XMLParser {

// Looks at the first bytes of a document, DTD file or entity file. Returns
// how many of them a UTF-8 byte order mark takes (0 or 3), which readers
// skip. Text in UTF-16 or UTF-32, recognised by its byte order mark or by a
// first '<' encoded in two or four bytes, raises EXMLParserError "Documents
// encoded in UTF-16 or UTF-32 are not supported." at line 1 with fileName:
// the library reads single-byte text only.
std::size_t CheckedTextStart(std::string_view start, const std::string& fileName);

}  // namespace XMLParser
