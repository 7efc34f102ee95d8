#pragma once

#include <string>

namespace XMLParser {
class TXMLNode;
}

namespace XMLParserTest {

// The tree dump (support/TreeDump.h) of node's subtree, with the value of
// every text node trimmed first, in place. The writer puts every text on a
// line of its own, indented to its depth; reading that back, the parser
// drops the white space before a text and keeps the line end and the next
// line's indentation after it as blanks. Trimming compares texts without
// that layout.
std::string TrimmedShape(XMLParser::TXMLNode& node);

}  // namespace XMLParserTest
