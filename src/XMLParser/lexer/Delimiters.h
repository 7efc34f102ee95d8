#pragma once

#include <array>
#include <string>

#include "XMLParser/lexer/Tokens.h"

namespace XMLParser {

// The fixed delimiters and keywords of XML, in the order in which a new
// symbol table receives them (so the entry of the i-th is numbered i + 1).
struct TDelimiter {
  const char* Text;
  int Token;
};

inline constexpr std::array<TDelimiter, 21> Delimiters = {{
    {"<", tkStartTagOpen},
    {">", tkTagClose},
    {"</", tkEndTagOpen},
    {"/>", tkEmptyTagClose},
    {"<!--", tkCommentStart},
    {"-->", tkCommentEnd},
    {"<!DOCTYPE", tkDoctypeStart},
    {"<!ELEMENT", tkElementDeclStart},
    {"<!ATTLIST", tkAttlistDeclStart},
    {"<!ENTITY", tkEntityDeclStart},
    {"<!NOTATION", tkNotationDeclStart},
    {"<?", tkPIStart},
    {"?>", tkPIEnd},
    {"<![CDATA[", tkCDataStart},
    {"]]>", tkCDataEnd},
    {"<?xml", tkXMLDeclStart},
    {"<![", tkSectionStart},
    {"#REQUIRED", tkRequired},
    {"#IMPLIED", tkImplied},
    {"#FIXED", tkFixed},
    {"#PCDATA", tkPCData},
}};

// Symbol-table number of a delimiter token's entry, without a search.
namespace detail {
constexpr std::array<int, tkNotationDeclStart - tkCommentStart + 1> MakeDelimiterIndexes() {
  std::array<int, tkNotationDeclStart - tkCommentStart + 1> table{};
  for (std::size_t i = 0; i < Delimiters.size(); ++i)
    table[Delimiters[i].Token - tkCommentStart] = int(i) + 1;
  return table;
}
inline constexpr auto DelimiterIndexes = MakeDelimiterIndexes();
}  // namespace detail

inline int DelimiterIndex(int token) { return detail::DelimiterIndexes[token - tkCommentStart]; }

}  // namespace XMLParser
