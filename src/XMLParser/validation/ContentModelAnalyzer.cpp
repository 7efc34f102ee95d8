#include "XMLParser/validation/ContentModelAnalyzer.h"

#include <algorithm>

#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/validation/SameNameExactly.h"

namespace XMLParser {

namespace {

// A particle whose name is not blank once trimmed is a leaf.
bool IsLeaf(const TXMLNode& particle) {
  return std::any_of(particle.Name.begin(), particle.Name.end(),
                     [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

}  // namespace

bool TContentModelAnalyzer::MatchContentModel(const TNodeList* list, const TContentModel* model) {
  if (!list || !model) return false;
  Current = list->getRoot(ELEMENT_NODE);
  const bool matched = Match(model);
  return matched && Current == nullptr;
}

bool TContentModelAnalyzer::Match(const TXMLNode* particle) {
  if (!particle) return false;
  switch (particle->NodeType) {
    case ocOptional:
      Equal(particle);
      return true;
    case ocOneOrMore: {
      const bool first = Equal(particle);
      RepeatWhileEqual(particle);
      return first;
    }
    case ocZeroOrMore:
      RepeatWhileEqual(particle);
      return true;
    default:
      return Equal(particle);
  }
}

// A repetition that matches without consuming would match forever at the
// same place (for instance (a*)*); it ends there instead.
void TContentModelAnalyzer::RepeatWhileEqual(const TXMLNode* particle) {
  for (;;) {
    const TXMLNode* before = Current;
    if (!Equal(particle) || Current == before) return;
  }
}

bool TContentModelAnalyzer::Equal(const TXMLNode* particle) {
  if (!particle) return false;
  if (IsLeaf(*particle)) return EqualLeaf(*particle);
  const auto* group = NodeAs<const TContentModel>(particle);
  return group && EqualGroup(*group);
}

bool TContentModelAnalyzer::EqualLeaf(const TXMLNode& leaf) {
  if (!Current || !SameNameExactly(Current->Name, leaf.Name)) return false;
  Current = Current->TXMLNode::nextSibling();
  return true;
}

// A sequence stops at its first particle that fails, a choice at its first
// that matches; an empty sequence matches, an empty choice does not.
bool TContentModelAnalyzer::EqualGroup(const TContentModel& group) {
  const bool choice = group.Delimiter == '|';
  if (!choice && group.Delimiter != ',') return false;
  for (const TXMLNode* particle = group.Elements->getFirst(); particle; particle = particle->NextNode) {
    if (Match(particle) == choice) return choice;
  }
  return !choice;
}

}  // namespace XMLParser
