#include "XMLParser/dtd/ElementDecl.h"

#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

TElementDecl::TElementDecl(const std::string& name, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, ELEMENT_DECL_NODE, document) {}

TElementDecl::TElementDecl(const std::string& name, std::uint8_t contentType, TXMLDocument* document)
    : TElementDecl(name, document) {
  ContentModel = std::make_unique<TContentModel>(contentType);
}

TElementDecl::~TElementDecl() = default;

void TElementDecl::SetContentModel(TContentModel* model) {
  if (model != ContentModel.get()) ContentModel.reset(model);
}

}  // namespace XMLParser
