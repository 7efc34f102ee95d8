// The content-model parser's build events: the particle tree grows on the
// open-node stack, above the element declaration being read or, for a
// model read from a string, above a nil entry.
#include <memory>

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLStack.h"
#include "XMLParser/parser/ContentModelParser.h"

namespace XMLParser {

namespace {

std::uint8_t ContentTypeOf(const std::string& text) {
  if (SameText(text, "EMPTY")) return ctEMPTY;
  if (SameText(text, "ANY")) return ctANY;
  if (SameText(text, "#PCDATA")) return ctMIXED;
  return ctCHILDREN;
}

// Marks compare exactly; no mark (or ")") means exactly once.
std::uint8_t OccurrenceOf(const std::string& mark) {
  if (mark == "?") return ocOptional;
  if (mark == "*") return ocZeroOrMore;
  if (mark == "+") return ocOneOrMore;
  return ocOnce;
}

}  // namespace

void TContentModelParser::Emit(int code, const std::string& text) {
  switch (code) {
    case evGroupOpen:
      OpenGroup(text);
      return;
    case evGroupClose:
      CloseGroup(text);
      return;
    case evSeparator:
      OpenNodes->getHeadAs<TContentModel>()->SetDelimiter(text[0]);
      return;
    default:
      return;
  }
}

void TContentModelParser::Emit(int code, const std::string& text, const std::string& data) {
  if (code == evParticle) OpenNodes->getHeadAs<TContentModel>()->AddReadElement(text, OccurrenceOf(data));
}

TXMLNode* TContentModelParser::Head() const { return OpenNodes->getHead(); }

// The outermost model of a string parse is pushed twice: closing the group
// pops one, the entry point takes the other. An element declaration's model
// is pushed only when a later event closes it (mixed and element content).
void TContentModelParser::OpenGroup(const std::string& text) {
  TXMLNode* head = Head();
  if (head == nullptr) {
    auto* model = new TContentModel(ContentTypeOf(text));
    OpenNodes->push(model);
    OpenNodes->push(model);
  } else if (head->NodeType == ELEMENT_DECL_NODE) {
    auto* model = new TContentModel(ContentTypeOf(text));
    OpenNodes->getHeadAs<TElementDecl>()->SetContentModel(model);
    if (model->ContentType == ctMIXED || model->ContentType == ctCHILDREN) OpenNodes->push(model);
  } else {
    auto* model = OpenNodes->getHeadAs<TContentModel>();
    OpenNodes->push(HandOver(std::make_unique<TContentModel>(ctCHILDREN),
                             [model](TContentModel* group) { model->AddElement(group); }));
  }
}

void TContentModelParser::CloseGroup(const std::string& mark) {
  Head()->setType(OccurrenceOf(mark));
  OpenNodes->drop();
}

}  // namespace XMLParser
