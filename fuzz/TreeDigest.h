// The shape of a parsed document as text, for comparing two trees.
#pragma once

#include <XMLParser/XMLParser.h>

#include <string>

namespace FuzzSupport {

// One line per node, in document order, with the declarations of the
// document type: depth, node type, name and value, exactly as held. Only in
// texts do white space runs become one blank, trimmed at both ends, and
// neighbouring text nodes count as one, joined by a blank: the indented
// layout may put each on a line of its own, and the reader joins them again
// with the line end between. The document's own attributes (the XML
// declaration) come first. Comments have their white space collapsed too,
// as reading one joins its lines.
std::string TreeDigest(const XMLParser::TXMLDocument& document);

}  // namespace FuzzSupport
