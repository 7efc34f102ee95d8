#pragma once

namespace XMLParser {

class TAttListIndex;
class TValidationContext;
class TXMLElement;

// The attribute checks of one element that has an attribute-list
// declaration (index: the declaration's): its #REQUIRED attributes, then
// each of its attributes against its definition, or as undeclared.
void ValidateElementAttributes(const TAttListIndex& index, TXMLElement& element, TValidationContext& context);
// Each attribute of an element that has no attribute-list declaration is
// undeclared.
void ReportUndeclaredAttributes(TXMLElement& element, TValidationContext& context);

}  // namespace XMLParser
