#pragma once

#include <cstddef>
#include <string>

namespace XMLParser {

// The length of the text declaration ("<?xml" ... "?>") that text begins
// with, 0 when it begins with none. The declaration is checked as the
// lexer's ParseTextDecl checks one; a faulty one raises EXMLParserError
// naming fileName.
std::size_t TextDeclarationLength(const std::string& text, const std::string& fileName);

}  // namespace XMLParser
