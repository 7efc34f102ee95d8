#pragma once

#include <cstdint>

namespace XMLParser {

// Content types of a content model.
constexpr std::uint8_t ctEMPTY = 45;     // '-'
constexpr std::uint8_t ctANY = 46;       // '.'
constexpr std::uint8_t ctMIXED = 47;     // '/'
constexpr std::uint8_t ctCHILDREN = 48;  // '0'

// Occurrence codes kept in a particle's NodeType.
constexpr std::uint8_t ocOptional = 40;    // "?"
constexpr std::uint8_t ocOnce = 41;        // no mark
constexpr std::uint8_t ocOneOrMore = 42;   // "+"
constexpr std::uint8_t ocZeroOrMore = 43;  // "*"

// Declared attribute types.
constexpr std::uint8_t atID = 50;
constexpr std::uint8_t atIDREF = 51;
constexpr std::uint8_t atIDREFS = 52;
constexpr std::uint8_t atENTITY = 53;
constexpr std::uint8_t atENTITIES = 54;
constexpr std::uint8_t atNMTOKEN = 55;
constexpr std::uint8_t atNMTOKENS = 56;
constexpr std::uint8_t atNOTATION = 57;
constexpr std::uint8_t atCDATA = 58;  // also the type of an undeclared attribute
constexpr std::uint8_t atEnumeration = 59;

// Default kinds of an attribute definition.
constexpr std::uint8_t dkRequired = 60;
constexpr std::uint8_t dkImplied = 61;
constexpr std::uint8_t dkFixed = 62;
constexpr std::uint8_t dkDefault = 63;

// Destinations of a reference.
constexpr char rdParameterEntity = 'A';
constexpr char rdInternalEntity = 'B';
constexpr char rdExternalEntity = 'C';
constexpr char rdUnparsedEntity = 'D';
constexpr char rdCharacter = 'E';
constexpr char rdUndeclared = 'F';

}  // namespace XMLParser
