#pragma once

namespace XMLParser {

class TAttListDecl;
class TValidationContext;
class TXMLElement;

// The attribute checks of one element that has an attribute-list
// declaration: its #REQUIRED attributes, then each of its attributes against
// its definition, or as undeclared.
void ValidateElementAttributes(const TAttListDecl& decl, TXMLElement& element, TValidationContext& context);

}  // namespace XMLParser
