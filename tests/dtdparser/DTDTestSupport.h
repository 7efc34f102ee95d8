#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

#include "XMLParser/parser/DTDParser.h"

namespace XMLParserTest {

// A document with an empty document type "r".
std::unique_ptr<XMLParser::TXMLDocument> DocumentWithType();

// Reads the DTD text into the document through the parser's stream entry
// point, or the file through its file entry point.
void ReadInto(XMLParser::TXMLDocument& document, const std::string& text);
void ReadFileInto(XMLParser::TXMLDocument& document, const std::string& fileName);

// A document with a document type "r" whose declarations are read from the
// DTD text.
std::unique_ptr<XMLParser::TXMLDocument> ReadDTD(const std::string& text);

// The same DTD text as the internal subset of a document parsed whole.
std::unique_ptr<XMLParser::TXMLDocument> ParseDocument(const std::string& internalSubset);

// A content model as compact text: the content type, then the tree with the
// occurrence code after each particle, e.g. "48 (a41,(b41|c41)42)41".
std::string Shape(const XMLParser::TContentModel* model);

// The shape of the content model of the first declaration of the element.
std::string DeclaredShape(const XMLParser::TXMLDocument& document, const std::string& element);

// Every entry of the document type's content list, one per line, e.g.
// "ELEMENT a 45 ()17", "ATTLIST e a=58,61,'' b=59(x|y),63,'x'",
// "ENTITY e general internal 'v'", "ENTITY p parameter external s='f' p=''",
// "NOTATION n s='x' p=''", "COMMENT text", "PI target 'data'".
std::string Describe(const XMLParser::TXMLDocument& document);

// The parser error that reading the DTD text raises.
XMLParser::EXMLParserError ReadError(const std::string& text);

}  // namespace XMLParserTest
