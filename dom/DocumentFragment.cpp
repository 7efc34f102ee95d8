#include "dom/DocumentFragment.h"

#include "dom/NodeTypes.h"

namespace XMLParser {

TDocumentFragment::TDocumentFragment(TXMLDocument* document)
    : TXMLNode("", DOCUMENT_FRAGMENT_NODE, document), Nodes(std::make_unique<TNodeList>(document)) {}

TDocumentFragment::~TDocumentFragment() = default;

}  // namespace XMLParser
