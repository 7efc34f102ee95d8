#pragma once

#include <string>

namespace XMLParser {

class TAttDef;
class TXMLDocument;

// The default of def as an attribute of def's type holding it reads once
// normalized, references to the document's entities expanded. It is worked
// out on an expansion account of its own, so that what the document's
// values have used of theirs cannot make it fail. A literal that does not
// normalize stands as written.
std::string NormalizedDefault(const TAttDef& def, TXMLDocument* document);

}  // namespace XMLParser
