#pragma once

namespace XMLParser {

class TAttListDecl;
class TAttListIndex;
class TBoundAttributes;
class TDocumentType;
class TValidationContext;
class TXMLElement;

// The attribute checks of one element that has an attribute-list
// declaration (index: the declaration's; attributes: the element's bound to
// it): its #REQUIRED attributes, then each of its attributes against its
// definition, or as undeclared.
void ValidateElementAttributes(const TAttListIndex& index, const TBoundAttributes& attributes,
                               TXMLElement& element, TValidationContext& context);
// In a document declared standalone, what the element's attributes owe to
// external declarations: a value that their normalization changed, a
// default the element leaves to them. One finding each, about the
// standalone declaration.
void ValidateStandaloneAttributes(const TAttListDecl& list, const TBoundAttributes& attributes,
                                  TXMLElement& element, TValidationContext& context);
// Each attribute of an element that has no attribute-list declaration is
// undeclared.
void ReportUndeclaredAttributes(TXMLElement& element, TValidationContext& context);
// The document type's attribute definitions: each default (plain or
// #FIXED) against the syntax of its type, a token repeated in an
// enumerated or NOTATION type, an ID attribute with a default other than
// #IMPLIED or #REQUIRED, and a second ID attribute of an element type; one
// finding each, about the definition.
void ValidateAttributeDeclarations(const TDocumentType& documentType, TValidationContext& context);

}  // namespace XMLParser
