#pragma once

#include <cstdint>
#include <string>

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

// DOM error codes.
constexpr std::uint8_t INDEX_SIZE_ERR = 1;
constexpr std::uint8_t DOMSTRING_SIZE_ERR = 2;
constexpr std::uint8_t HIERARCHY_REQUEST_ERR = 3;
constexpr std::uint8_t WRONG_DOCUMENT_ERR = 4;
constexpr std::uint8_t INVALID_CHARACTER_ERR = 5;
constexpr std::uint8_t NO_DATA_ALLOWED_ERR = 6;
constexpr std::uint8_t NO_MODIFICATION_ALLOWED_ERR = 7;
constexpr std::uint8_t NOT_FOUND_ERR = 8;
constexpr std::uint8_t NOT_SUPPORTED_ERR = 9;
constexpr std::uint8_t INUSE_ATTRIBUTE_ERR = 10;
constexpr std::uint8_t INVALID_POINTER_ERR = 12;
// The library's own codes; their DOMMessage names no code ("XML-DOM []: ").
constexpr std::uint8_t DUPLICATE_MIXED_NAME_ERR = 14;  // a name twice in mixed content
constexpr std::uint8_t DUPLICATE_ATTRIBUTE_ERR = 15;   // an element's attribute set again
// DOM's code for a qualified name that is malformed or may not have its
// namespace; it shares 14 with the mixed-content duplicate, as DOM numbers it.
constexpr std::uint8_t NAMESPACE_ERR = 14;

// Raised for every misuse of the node tree. Message is the plain text;
// DOMMessage adds the "XML-DOM [CODE_NAME]: " prefix.
class EDOMException : public Exception {
 public:
  EDOMException(std::uint8_t code, const std::string& message);
  std::string errCodeToString() const;

  std::uint8_t Code;
  std::string DOMMessage;
};

}  // namespace XMLParser
