/*
 * Pops a node, gives it and its held list the document, then pushes that list's nodes, until none
 * are pending; siblings of root are left alone, as NextNode is followed only within held lists.
 */
#include "XMLParser/dom/SubtreeDocument.h"

#include <vector>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

void setSubtreeDocument(TXMLNode* root, TXMLDocument* document) {
  std::vector<TXMLNode*> pending{root};
  while (!pending.empty()) {
    TXMLNode* node = pending.back();
    pending.pop_back();
    node->OwnerDocument = document;
    TNodeList* held = node->heldNodes();
    if (held == nullptr) continue;
    held->Document = document;
    for (TXMLNode* child = held->getFirst(); child != nullptr; child = child->NextNode)
      pending.push_back(child);
  }
}

}  // namespace XMLParser
