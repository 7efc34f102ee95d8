#pragma once

#include <cstdio>

namespace XMLParser {
class TXMLNode;
}

namespace xmlparser_cli {

// Prints one line per node, in document order:
//   <2 blanks per depth><type> "<name>" "<value>"
// with type from typeToTypeString(); in the quoted texts a backslash, a
// quotation mark and control characters are escaped (\\ \" \n \r \t \xNN).
// The document is at depth 0; children of elements and of the document, and
// the declarations of a document type, one level deeper. With
// namespaceNames, an element or attribute in a namespace shows its name as
// "{uri}local".
void PrintTree(const XMLParser::TXMLNode* root, std::FILE* out, bool namespaceNames = false);

}  // namespace xmlparser_cli
