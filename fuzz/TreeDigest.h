// The shape of a parsed document as text, for comparing two trees.
#pragma once

#include <XMLParser/XMLParser.h>

#include <string>

namespace FuzzSupport {

// One line per node, in document order, with the declarations of the
// document type: depth, node type, name and value, exactly as held; the
// document's own attributes (the XML declaration) come first. Neighbouring
// text nodes count as one, as the reader joins what the writer puts side by
// side. Unless exact, white space runs in texts and comments become one
// blank, trimmed at both ends, for trees whose text a layout changed.
std::string TreeDigest(const XMLParser::TXMLDocument& document, bool exact = false);

}  // namespace FuzzSupport
