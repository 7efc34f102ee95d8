#pragma once

#include <string_view>

namespace XMLParser {

class TXMLNode;

// A held value can contain what looks like a reference ("&name;", "&#n;")
// only as text the reader produced from an escaped ampersand. These tell
// whether such a reference, written as it stands, is read back as the same
// text; where it is not, the writer escapes its ampersand.

// In text and attribute values the reader expands predefined entities,
// character references and declared entities; it keeps only references to
// names no entity declares, and character references to characters the
// document's encoding cannot hold.
bool KeptInContent(const TXMLNode& node, std::string_view reference);
// In text it also keeps a reference to an external parsed entity whose text
// it did not read.
bool KeptInText(const TXMLNode& node, std::string_view reference);
// In an entity value it expands character references (but those the
// encoding cannot hold) and parameter entities and refuses unparsed
// entities; the others stay references.
bool KeptInEntityValue(const TXMLNode& entity, std::string_view reference);

}  // namespace XMLParser
