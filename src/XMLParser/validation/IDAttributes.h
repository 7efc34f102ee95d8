#pragma once

namespace XMLParser {

class TBoundTree;
class TNodeList;
class TXMLElement;

// A new list of copies of the tree's ID attributes, in document order: what
// root.getAttributesByType(atID) gives for the tree's root.
TNodeList* CopyIDAttributes(const TBoundTree& tree, const TXMLElement& root);

}  // namespace XMLParser
