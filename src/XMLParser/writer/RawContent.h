#pragma once

#include <string_view>

namespace XMLParser {

class TWriteBuffer;

// Content that is written without references (comments, CDATA sections,
// processing-instruction data, literals) must still not end its markup
// early. Each appender changes only what would, and raises for a character
// XML cannot hold (RefuseUnwritable).

// Comment text: a blank between two hyphens and after a final hyphen.
void PutCommentText(TWriteBuffer& out, std::string_view text);

// CDATA content, given as the part after "<![CDATA[": a "]]>" inside is split
// over two sections ("]]" ends the first, ">" begins the next).
void PutCDataContent(TWriteBuffer& out, std::string_view text);

// The quote that delimits text as a literal: the quotation mark, or the
// apostrophe when the text holds a quotation mark and no apostrophe.
char QuoteFor(std::string_view text);

// A quoted literal, between the quotes that QuoteFor chooses.
void PutQuoted(TWriteBuffer& out, std::string_view text);

// Processing-instruction data, so that reading it back gives the same
// data: between quotation marks when it holds no quote character (or
// begins with white space, which reading would drop, and holds only one
// kind); between the other quote when it is itself one quoted literal; else
// as it stands. A blank goes between each "?" and ">" that would close the
// instruction.
void PutPIData(TWriteBuffer& out, std::string_view text);

}  // namespace XMLParser
