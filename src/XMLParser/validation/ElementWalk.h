#pragma once

namespace XMLParser {

class TXMLElement;

// Pre-order successor of element in the subtree of root (nil after the
// last), by the tree's own links: deep and wide trees cost no call depth.
// Nodes of type 1 that are not elements are passed over.
TXMLElement* NextInPreOrder(TXMLElement* element, const TXMLElement* root);

}  // namespace XMLParser
