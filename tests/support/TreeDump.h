#pragma once

#include <string>

namespace XMLParser {
class TXMLNode;
}

namespace XMLParserTest {

// One line per node of the subtree of node (the node itself, then the
// contents of containers and fragments, in list order), indented by two
// blanks per level: TYPE_NAME "name" "value". Empty for nil.
std::string DumpTree(const XMLParser::TXMLNode* node);

}  // namespace XMLParserTest

using XMLParserTest::DumpTree;
