/*
 * Turns DOM error codes into names and builds the exception's prefixed message from them.
 */
#include "XMLParser/dom/DOMException.h"

#include <array>

namespace XMLParser {

namespace {

// Indexed by code; codes without a name (0, 11 and from 13 on) give "".
constexpr std::array<const char*, 13> CodeNames = {
    "",
    "INDEX_SIZE_ERR",
    "DOMSTRING_SIZE_ERR",
    "HIERARCHY_REQUEST_ERR",
    "WRONG_DOCUMENT_ERR",
    "INVALID_CHARACTER_ERR",
    "NO_DATA_ALLOWED_ERR",
    "NO_MODIFICATION_ALLOWED_ERR",
    "NOT_FOUND_ERR",
    "NOT_SUPPORTED_ERR",
    "INUSE_ATTRIBUTE_ERR",
    "",
    "INVALID_POINTER_ERR",
};

// The size test keeps codes past the table from indexing it: 12 is the last entry, 14 gives "".
std::string codeName(std::uint8_t code) { return code < CodeNames.size() ? CodeNames[code] : ""; }

}  // namespace

EDOMException::EDOMException(std::uint8_t code, const std::string& message)
    : Exception(message), Code(code), DOMMessage("XML-DOM [" + codeName(code) + "]: " + message) {}

// Looked up anew from Code, whereas DOMMessage keeps the name it was built with.
std::string EDOMException::errCodeToString() const { return codeName(Code); }

}  // namespace XMLParser
