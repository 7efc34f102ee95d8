/*
 * Counts the values once up front: a new value starts at 0, so two equal IDs give 2, and unknown
 * values count 0.
 */
#include "validation/IDIndex.h"

#include "dom/NodeList.h"
#include "dom/XMLNode.h"

namespace XMLParser {

TIDIndex::TIDIndex(const TNodeList* ids) {
  for (const TXMLNode* node = ids ? ids->getFirst() : nullptr; node; node = node->NextNode) ++Counts[node->Value];
}

int TIDIndex::Count(const std::string& value) const {
  const auto found = Counts.find(value);
  return found == Counts.end() ? 0 : found->second;
}

}  // namespace XMLParser
