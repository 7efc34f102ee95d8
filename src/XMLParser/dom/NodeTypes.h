#pragma once

#include <cstdint>

namespace XMLParser {

// Node type codes of the library (they differ from the W3C DOM numbering).
// Code 0 never names a node; list look-ups read it as "any type".
constexpr std::uint8_t ANY_NODE = 0;
constexpr std::uint8_t ELEMENT_NODE = 1;
constexpr std::uint8_t ATTRIBUTE_NODE = 2;
constexpr std::uint8_t TEXT_NODE = 3;
constexpr std::uint8_t CDATA_SECTION_NODE = 4;
constexpr std::uint8_t COMMENT_NODE = 5;
constexpr std::uint8_t PROCESSING_INSTRUCTION_NODE = 6;
constexpr std::uint8_t ENTITY_REFERENCE_NODE = 7;
constexpr std::uint8_t ELEMENT_DECL_NODE = 8;
constexpr std::uint8_t ATT_DEF_NODE = 9;
constexpr std::uint8_t ENTITY_NODE = 10;
constexpr std::uint8_t NOTATION_NODE = 11;
constexpr std::uint8_t DOCUMENT_TYPE_NODE = 12;
constexpr std::uint8_t DOCUMENT_NODE = 13;
constexpr std::uint8_t DOCUMENT_FRAGMENT_NODE = 14;
constexpr std::uint8_t CONTENT_MODEL_NODE = 17;
constexpr std::uint8_t ATT_LIST_DECL_NODE = 18;
constexpr std::uint8_t ENUMERATION_NODE = 23;
constexpr std::uint8_t ENUMERATION_VALUE_NODE = 24;

}  // namespace XMLParser
