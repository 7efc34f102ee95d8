// The shape of a parsed document as text, for comparing two trees.
#pragma once

#include <XMLParser/XMLParser.h>

#include <string>

namespace FuzzSupport {

// One line per node, in document order, with the declarations of the
// document type: depth, node type, name and value, exactly as held. Only in
// texts do white space runs become one blank, trimmed at both ends (the
// indented layout adds white space around an element's content), and
// neighbouring text nodes count as one, as the reader joins what the writer
// puts side by side. Comments have their white space collapsed too, as
// reading one joins its lines. The document's own attributes (the XML
// declaration) come first.
std::string TreeDigest(const XMLParser::TXMLDocument& document);

}  // namespace FuzzSupport
