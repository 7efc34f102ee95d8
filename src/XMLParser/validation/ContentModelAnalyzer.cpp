/*
 * Runs a fresh layout of the particle against Current, which carries the position from one call to
 * the next; MatchContentModel sets it itself, while Match and Equal start from where it stands.
 */
#include "XMLParser/validation/ContentModelAnalyzer.h"

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/validation/CompiledModel.h"

namespace XMLParser {

bool TContentModelAnalyzer::MatchContentModel(const TNodeList* list, const TContentModel* model) {
  if (!list || !model) return false;
  Current = list->getRoot(ELEMENT_NODE);
  const bool matched = Match(model);
  // Elements left over make a matched model fail.
  return matched && Current == nullptr;
}

bool TContentModelAnalyzer::Match(const TXMLNode* particle) {
  return particle && TCompiledModel(*particle).Match(Current);
}

bool TContentModelAnalyzer::Equal(const TXMLNode* particle) {
  return particle && TCompiledModel(*particle).Equal(Current);
}

}  // namespace XMLParser
