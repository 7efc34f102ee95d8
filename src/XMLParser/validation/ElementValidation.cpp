// Checks of elements against their declarations, over the element tree.
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/validation/AttributeValidation.h"
#include "XMLParser/validation/ContentModelAnalyzer.h"
#include "XMLParser/validation/ElementWalk.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

namespace {

// Which kinds of node an element holds besides attributes and comments.
// Processing instructions count only for EMPTY: like comments, they are not
// part of mixed or element content.
struct TContentKinds {
  bool Elements = false;
  bool CharacterData = false;  // text or CDATA sections
  bool ProcessingInstructions = false;
};

TContentKinds ContentKindsOf(const TXMLElement& element) {
  TContentKinds kinds;
  for (const TXMLNode* node = element.Nodes->getFirst(); node; node = node->NextNode) {
    switch (node->NodeType) {
      case ELEMENT_NODE:
        kinds.Elements = true;
        break;
      case TEXT_NODE:
      case CDATA_SECTION_NODE:
        kinds.CharacterData = true;
        break;
      case PROCESSING_INSTRUCTION_NODE:
        kinds.ProcessingInstructions = true;
        break;
      default:
        break;
    }
  }
  return kinds;
}

void ReportElement(TValidationContext& context, TXMLElement& element, const char* finding) {
  context.Report(Format("[Element \"%s\"]: %s", element.Name, finding), &element);
}

void ValidateMixedChildren(const TContentModel& model, TXMLElement& element, TValidationContext& context) {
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

// The element's own child list is matched in place: the analyzer reads only
// its nodes of type 1, as it would a list of copies of them.
void ValidateContent(const TElementDecl& decl, TXMLElement& element, TValidationContext& context) {
  const TContentModel* model = decl.ContentModel.get();
  if (!model) return;
  const TContentKinds kinds = ContentKindsOf(element);
  switch (model->ContentType) {
    case ctEMPTY:
      if (kinds.Elements || kinds.CharacterData || kinds.ProcessingInstructions) {
        ReportElement(context, element, "Element declared as EMPTY can not have a content.");
      }
      break;
    case ctMIXED:
      if (kinds.Elements) ValidateMixedChildren(*model, element, context);
      break;
    case ctCHILDREN:
      if (kinds.CharacterData)
        ReportElement(context, element, "Element declared as CHILDREN has improper content.");
      if (!TContentModelAnalyzer().MatchContentModel(element.Nodes.get(), model)) {
        ReportElement(context, element, "Content of the element does not match its declaration.");
      }
      break;
    default:
      break;
  }
}

void ValidateOneElement(TXMLElement& element, TValidationContext& context) {
  const TValidationContext::TElementDeclarations& declarations = context.DeclarationsOf(element.Name);
  if (declarations.Element) {
    ValidateContent(*declarations.Element, element, context);
  } else {
    ReportElement(context, element, "Element is not declared.");
  }
  if (declarations.Attributes) {
    ValidateElementAttributes(*declarations.Attributes, element, context);
    ValidateStandaloneAttributes(*declarations.AttList, *declarations.Attributes, element, context);
  } else if (declarations.Element) {
    ReportUndeclaredAttributes(element, context);
  }
}

}  // namespace

void TXMLNode::Validate() {}

void TXMLElement::Validate() {
  TValidationContext context(*this);
  if (!context.Active()) return;
  UntilStopped([&] {
    for (TXMLElement* element = this; element; element = NextInPreOrder(element, this))
      ValidateOneElement(*element, context);
  });
}

void TElementDecl::Validate(TXMLElement* element) {
  if (!element) return;
  TValidationContext context(*element);
  if (context.Active()) UntilStopped([&] { ValidateContent(*this, *element, context); });
}

}  // namespace XMLParser
