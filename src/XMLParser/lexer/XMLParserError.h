#pragma once

#include <cstdint>
#include <string>

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

// A syntax error in the input (or a misuse of an entity value): carries the
// line and the file in which it was found.
class EXMLParserError : public Exception {
 public:
  // Message only: LineNumber 0, FileName empty.
  explicit EXMLParserError(const std::string& message) : Exception(message), LineNumber(0) {}
  EXMLParserError(const std::string& message, std::int32_t lineNumber)
      : Exception(message), LineNumber(lineNumber) {}
  EXMLParserError(const std::string& message, const std::string& fileName, std::int32_t lineNumber)
      : Exception(message), LineNumber(lineNumber), FileName(fileName) {}

  std::int32_t LineNumber;
  std::string FileName;
};

// Offered to callers; the library itself never raises it.
class EValidationError : public Exception {
 public:
  explicit EValidationError(const std::string& message) : Exception(message) {}
};

// Offered to callers; the library itself never raises it.
class EBreakException : public Exception {
 public:
  EBreakException() : Exception("") {}
};

}  // namespace XMLParser
