/*
 * Sets up a nameless node that owns a node list made with the fragment itself as an argument.
 */
#include "XMLParser/dom/DocumentFragment.h"

#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

TDocumentFragment::TDocumentFragment(TXMLDocument* document)
    : TXMLNode("", DOCUMENT_FRAGMENT_NODE, document),
      Nodes(std::make_unique<TNodeList>(document, nullptr, this)) {}

TDocumentFragment::~TDocumentFragment() = default;

}  // namespace XMLParser
