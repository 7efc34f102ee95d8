#include "XMLParser/dtd/Notation.h"

#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

TNotation::TNotation(const std::string& name, TXMLDocument* document)
    : TExternalNode(CheckedName{}, name, NOTATION_NODE, document) {}

}  // namespace XMLParser
