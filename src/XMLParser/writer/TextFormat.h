#pragma once

#include <string>

namespace XMLParser {

// Indentation of a nesting level: one blank per level, none for 0 or less.
std::string LeadWhite(int level);

// Replaces each occurrence of ch in buffer by its predefined entity
// reference ("&lt;", "&gt;", "&amp;", "&quot;", "&apos;"). An ampersand that
// already begins a well-formed entity or character reference is kept, so
// text that holds unexpanded references is not escaped twice. Any other
// character leaves buffer unchanged.
void CharToReference(std::string& buffer, char ch);

}  // namespace XMLParser
