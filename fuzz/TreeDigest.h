// The shape of a parsed document as text, for comparing two trees.
#pragma once

#include <XMLParser/XMLParser.h>

#include <string>

namespace FuzzSupport {

// One line per node, in document order, with the declarations of the
// document type: depth, node type, name and value. White space runs in
// values become one blank and are trimmed at both ends, and neighbouring
// text nodes count as one, joined by a blank: the writer puts each on a line
// of its own, and the reader joins them again with the line end between.
// The document's own attributes (the XML declaration) come first.
std::string TreeDigest(const XMLParser::TXMLDocument& document);

}  // namespace FuzzSupport
