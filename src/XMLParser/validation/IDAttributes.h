#pragma once

namespace XMLParser {

class TNodeList;
class TValidationContext;
class TXMLElement;

// A new list of copies of every attribute in root's subtree whose declared
// type is ID, in document order: what root.getAttributesByType(atID) gives,
// with the declared types taken from the run's tables.
TNodeList* CollectIDAttributes(const TXMLElement& root, TValidationContext& context);

}  // namespace XMLParser
