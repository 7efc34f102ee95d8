#pragma once

#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TContentModel;
class TNodeList;
class TXMLNode;

// Decides whether a sequence of elements matches an element content model:
// greedy, left to right, without backtracking. Elements a particle consumed
// stay consumed even when an enclosing sequence or choice fails later.
// Each call lays the particle out afresh (see TCompiledModel); validation
// keeps the layout of each model for its whole run instead.
class TContentModelAnalyzer : public TObject {
 public:
  // Whether the elements of list (its nodes of type 1, in order; other nodes
  // take no part) match model as a whole. A nil list or model never matches.
  bool MatchContentModel(const TNodeList* list, const TContentModel* model);
  // One particle with its occurrence code, at Current (a nil one fails).
  bool Match(const TXMLNode* particle);
  // One occurrence of the particle, at Current.
  bool Equal(const TXMLNode* particle);

  // The next element not yet consumed; nil when all are.
  TXMLNode* Current = nullptr;
};

}  // namespace XMLParser
