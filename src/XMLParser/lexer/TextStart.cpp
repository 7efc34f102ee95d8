#include "XMLParser/lexer/TextStart.h"

#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsWideEncoded(std::string_view start) {
  using namespace std::string_view_literals;
  // Byte order marks of UTF-16 (either order; FF FE also begins UTF-32 LE)
  // and of UTF-32 BE.
  if (StartsWith(start, "\xFE\xFF"sv) || StartsWith(start, "\xFF\xFE"sv) ||
      StartsWith(start, "\0\0\xFE\xFF"sv))
    return true;
  // A first '<' in two or four bytes, in any byte order.
  return StartsWith(start, "\0<"sv) || StartsWith(start, "<\0"sv) || StartsWith(start, "\0\0\0<"sv) ||
         StartsWith(start, "\0\0<\0"sv);
}

}  // namespace

std::size_t CheckedTextStart(std::string_view start, const std::string& fileName) {
  if (IsWideEncoded(start))
    throw EXMLParserError("Documents encoded in UTF-16 or UTF-32 are not supported.", fileName, 1);
  return StartsWith(start, "\xEF\xBB\xBF") ? 3 : 0;
}

}  // namespace XMLParser
