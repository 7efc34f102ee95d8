// Checks of elements against their declarations, over the element tree.
#include "XMLParser/validation/ElementValidation.h"

#include <cstddef>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/validation/AttributeValidation.h"
#include "XMLParser/validation/BoundTree.h"
#include "XMLParser/validation/CompiledModel.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

namespace {

void ReportElement(TValidationContext& context, TXMLElement& element, const char* finding) {
  context.Report(Format("[Element \"%s\"]: %s", element.Name, finding), &element);
}

void ValidateMixedChildren(const TContentModel& model, TXMLElement& element, TValidationContext& context) {
  // Each offending child gets its own finding, placed on the child and not on the parent, so a
  // name that occurs three times is reported three times.
  const TFoldedNames& allowed = context.ModelNames(model);
  for (TXMLNode* child = element.Nodes->getRoot(ELEMENT_NODE); child;
       child = child->TXMLNode::nextSibling()) {
    if (!allowed.Contains(child->Name)) {
      context.Report(Format("[Element \"%s\"]: Element is not declared as a child of \"%s\".", child->Name,
                            element.Name),
                     child);
    }
  }
}

// Whether the element's child elements, and nothing after them, match the
// model. The element's own child list is matched in place, by its nodes of
// type 1, as a list of copies of them would be.
bool MatchesModel(const TCompiledModel& model, const TXMLElement& element) {
  TXMLNode* current = element.Nodes->getRoot(ELEMENT_NODE);
  const bool matched = model.Match(current);
  // For a model (a, b?) and the children a, b, c, Match succeeds after b but leaves current at c,
  // so the element does not match.
  return matched && current == nullptr;
}

// layout: that of decl's model when the caller has it (nil: looked up).
inline void ValidateContent(const TElementDecl& decl, const TCompiledModel* layout, TXMLElement& element,
                            const TContentKinds& kinds, TValidationContext& context) {
  const TContentModel* model = decl.ContentModel.get();
  // A declaration without a model puts no condition on the content.
  if (!model) return;
  switch (model->ContentType) {
    case ctEMPTY:
      // Even a comment or a processing instruction counts as content here. Attributes set none of
      // these flags, and several kinds together still give one finding.
      if (kinds.Elements || kinds.CharacterData || kinds.ProcessingInstructions || kinds.Comments) {
        ReportElement(context, element, "Element declared as EMPTY can not have a content.");
      }
      break;
    case ctMIXED:
      // Text is allowed in mixed content, so only child elements need a look.
      if (kinds.Elements) ValidateMixedChildren(*model, element, context);
      break;
    case ctCHILDREN:
      // This does not end the case: an element with both text and wrong children gets two
      // findings.
      if (kinds.CharacterData)
        ReportElement(context, element, "Element declared as CHILDREN has improper content.");
      if (!MatchesModel(layout ? *layout : context.CompiledModel(*model), element)) {
        ReportElement(context, element, "Content of the element does not match its declaration.");
      }
      break;
    default:
      break;
  }
}

// The name of the reference "&name;" at value[at], or empty where none
// stands there.
std::string_view ReferenceNameAt(std::string_view value, std::size_t at) {
  // In "x &foo; y" with at = 2, end starts at 3 and stops at the semicolon at 6, so the name is
  // the 3 characters from 3. The result is a view into value and lives no longer than it does.
  std::size_t end = at + 1;
  // The size test comes first because the ampersand may be the last character. A character
  // reference such as "&#65;" ends here too, since # cannot start a name.
  if (end == value.size() || !isNameStartChar(static_cast<unsigned char>(value[end]))) return {};
  while (end < value.size() && isNameChar(static_cast<unsigned char>(value[end]))) ++end;
  return end < value.size() && value[end] == ';' ? value.substr(at + 1, end - at - 1) : std::string_view();
}

// A reference in text or an attribute value that the reader kept, because
// no entity is declared by its name.
void ValidateReferences(TXMLNode& node, TXMLElement& element, TValidationContext& context) {
  const std::string& value = node.Value;
  const TDocumentType* documentType = context.Document()->getDocumentType();
  // The search goes on right after the ampersand, not after the name, so in "&a&b;" the unfinished
  // first reference does not hide b.
  for (std::size_t at = value.find('&'); at != std::string::npos; at = value.find('&', at + 1)) {
    const std::string_view name = ReferenceNameAt(value, at);
    char predefined = 0;
    // The predefined entities need no declaration; the character itself is not used here.
    if (name.empty() || PredefinedEntityCharacter(name, predefined)) continue;
    // Without a document type nothing can declare the name, so it is reported.
    if (documentType != nullptr && documentType->GetGEntityDecl(std::string(name)) != nullptr) continue;
    context.Report(
        Format("[Element \"%s\"]: Entity \"%s\" is not declared.", element.Name, std::string(name)), &node);
  }
}

void ValidateReferencesOf(TXMLElement& element, TValidationContext& context) {
  for (TXMLNode* node = element.Nodes->getFirst(); node; node = node->NextNode) {
    // CDATA sections are left out because an ampersand in them is plain text. Child elements are
    // not entered: the walk over the bound tree gives each its own turn.
    if (node->NodeType == TEXT_NODE || node->NodeType == ATTRIBUTE_NODE)
      ValidateReferences(*node, element, context);
  }
}

// Findings come in a fixed order: content, attributes, then references. An attribute list is
// checked even when the element itself is not declared.
void ValidateOneElement(const TBoundTree& tree, std::size_t position, TValidationContext& context) {
  const TBoundTree::TBoundElement& bound = tree.Elements()[position];
  TXMLElement& element = *bound.Element;
  const TValidationContext::TElementDeclarations& declarations = *bound.Declarations;
  if (declarations.Element) {
    ValidateContent(*declarations.Element, declarations.Model, element, bound.Kinds, context);
  } else {
    ReportElement(context, element, "Element is not declared.");
  }
  if (declarations.Attributes) {
    // The position is passed, not the bound element, because the end of the entries is read from
    // the element that follows.
    const TBoundAttributes attributes = tree.AttributesOf(position);
    ValidateElementAttributes(*declarations.Attributes, attributes, element, context);
    if (context.StandaloneDeclaration())
      ValidateStandaloneAttributes(*declarations.AttList, attributes, element, context);
  } else if (declarations.Element && bound.HasAttributes) {
    // Reached only for a declared element; an undeclared one has its single finding above and its
    // attributes add none.
    ReportUndeclaredAttributes(element, context);
  }
  // The document's flag spares the scan of every value when no undeclared reference was kept.
  if (context.Document()->KeptUndeclaredReferences) ValidateReferencesOf(element, context);
}

}  // namespace

void ValidateBoundTree(const TBoundTree& tree, TValidationContext& context) {
  for (std::size_t position = 0; position < tree.Elements().size(); ++position)
    ValidateOneElement(tree, position, context);
}

void TXMLNode::Validate() {}

void TXMLElement::Validate() {
  TValidationContext context(*this);
  if (!context.Active()) return;
  // The context is made before the tree and outlives it, as the bound elements point to
  // declarations obtained from it.
  UntilStopped([&] { ValidateBoundTree(TBoundTree(*this, true, context), context); });
}

// Checks the content of this one element against this declaration, whatever declaration its name
// has in the document type. Attributes, references and the elements below are not examined.
void TElementDecl::Validate(TXMLElement* element) {
  if (!element) return;
  TValidationContext context(*element);
  if (!context.Active()) return;
  UntilStopped([&] {
    // With subtree false the tree holds just the element, so front() exists and is its entry; it
    // is bound here for its kinds of content.
    const TBoundTree bound(*element, false, context);
    ValidateContent(*this, nullptr, *element, bound.Elements().front().Kinds, context);
  });
}

}  // namespace XMLParser
