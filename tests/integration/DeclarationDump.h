#pragma once

#include <string>

namespace XMLParser {
class TXMLDocument;
}

namespace XMLParserTest {

// Where a write mode puts the replacement text of parsed entities: where
// the DTD had it, inline in the declaration, or in a file of its own.
// Unparsed entities keep their identifier in every mode.
enum class TEntityPlacement { AsDeclared, Inline, External };

// One line per entry of the document type's content list, in order: element
// declarations with their content models (TContentModel::ToString),
// attribute definitions with type, values and default, entities with kind,
// value (but for unparsed ones) and identifier, notations, comments and
// processing instructions.
// Entities are described as the given placement would declare them.
std::string DescribeDeclarations(const XMLParser::TXMLDocument& document,
                                 TEntityPlacement placement = TEntityPlacement::AsDeclared);

}  // namespace XMLParserTest
