#pragma once

namespace XMLParser {

class TXMLElement;
class TXMLNode;

// Pre-order successor of element in the subtree of root (nil after the
// last), by the tree's own links: deep and wide trees cost no call depth.
// Nodes of type 1 that are not elements are passed over. firstOfType1:
// element's first node of type 1 (nil: none), which a caller that scanned
// element's nodes already knows.
TXMLElement* NextInPreOrder(TXMLElement* element, TXMLNode* firstOfType1, const TXMLElement* root);

}  // namespace XMLParser
