#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "XMLParser/xpath/XPathAxes.h"
#include "XMLParser/xpath/XPathResult.h"
#include "XMLParser/xpath/XPathSyntax.h"

namespace XMLParser {

// A value during evaluation.
struct TXPathValue {
  TXPathResultType Type = xrNodeSet;
  TXPathNodes Nodes;
  double Number = 0;
  std::string Text;
  bool Flag = false;

  static TXPathValue OfNumber(double number) {
    TXPathValue value;
    value.Type = xrNumber;
    value.Number = number;
    return value;
  }
  static TXPathValue OfString(std::string text) {
    TXPathValue value;
    value.Type = xrString;
    value.Text = std::move(text);
    return value;
  }
  static TXPathValue OfBoolean(bool flag) {
    TXPathValue value;
    value.Type = xrBoolean;
    value.Flag = flag;
    return value;
  }
  static TXPathValue OfNodes(TXPathNodes nodes) {
    TXPathValue value;
    value.Nodes = std::move(nodes);
    return value;
  }
};

bool ToBoolean(const TXPathValue& value);
double ToNumber(const TXPathValue& value);
std::string ToString(const TXPathValue& value);

struct TXPathContext {
  TXPathNode Node;
  std::size_t Position = 1;
  std::size_t Size = 1;
};

// A node test with its prefix resolved, for one evaluation.
struct TResolvedTest {
  const TXPathNodeTest* Test;
  TXPathKind Principal;
  std::string_view URI;
};

// One evaluation of a compiled expression: everything it keeps (document
// order, the ID index, resolved prefixes) lives here, so that evaluations
// on other threads share nothing.
class TXPathEvaluator {
 public:
  TXPathEvaluator(const std::string& text, const TXPathNode& contextNode, const TXPathVariables* variables,
                  const TXPathNamespaces* namespaces);

  TXPathValue Evaluate(const TXPathExpr& expr, const TXPathContext& context);
  bool EvaluateBoolean(const TXPathExpr& expr, const TXPathContext& context);
  double EvaluateNumber(const TXPathExpr& expr, const TXPathContext& context);
  std::string EvaluateString(const TXPathExpr& expr, const TXPathContext& context);
  // Raises EXPathError when the value is no node-set.
  TXPathNodes EvaluateNodeSet(const TXPathExpr& expr, const TXPathContext& context);

  // Hands each node of a path of one step without position predicates to
  // visit (true: go on), without gathering them and in no particular
  // order, and returns true; returns false, visiting nothing, for any other
  // expression. Duplicates cannot arise.
  template <class Visit>
  bool StreamPath(const TXPathExpr& expr, const TXPathContext& context, Visit&& visit);

  // The node-set of first in document order, or none.
  bool FirstNode(const TXPathExpr& expr, const TXPathContext& context, TXPathNode& first);

  std::string_view Scratch(const TXPathNode& node) { return StringValue(node, ScratchText); }

 private:
  TXPathValue Variable(const TXPathExpr& expr);
  TXPathValue Compare(const TXPathExpr& expr, const TXPathContext& context);
  bool CompareStreamed(const TXPathExpr& expr, const TXPathContext& context, bool& result);
  TXPathValue Arithmetic(const TXPathExpr& expr, const TXPathContext& context);
  TXPathValue Union(const TXPathExpr& expr, const TXPathContext& context);
  TXPathNodes Path(const TXPathExpr& expr, const TXPathContext& context);
  TXPathValue Call(const TXPathExpr& expr, const TXPathContext& context);

  TXPathNodes Step(const TXPathStep& step, const TXPathNodes& input);
  void StepFrom(const TXPathStep& step, TXPathAxis axis, const TXPathNode& from, const TResolvedTest& test,
                TXPathNodes& out);
  void ChildrenOfDescendants(const TXPathStep& step, const TXPathNode& from, const TResolvedTest& test,
                             TXPathNodes& out);
  // Keeps the nodes that pass the predicates, counting positions along the
  // list as it stands.
  void Filter(const std::vector<TXPathExprPtr>& predicates, std::size_t first, TXPathNodes& nodes);
  bool Passes(const std::vector<TXPathExprPtr>& predicates, const TXPathNode& node);
  bool Matches(const TResolvedTest& test, const TXPathNode& node);
  bool NameMatches(const TResolvedTest& test, const TXPathNode& node, TXPathKind kind);
  std::string_view DefaultNamespace(const TXMLNode* element);
  TResolvedTest Resolve(const TXPathStep& step);
  std::string_view ResolvePrefix(const std::string& prefix, std::size_t position);
  TXMLNode* RootNode(const TXPathContext& context) const { return RootOf(context.Node); }
  [[noreturn]] void Fail(std::size_t position, const std::string& what) const;

  TXMLNode* ElementWithId(TXMLNode* root, std::string_view id);

  const std::string& Text;
  const TXMLNode* ScopeElement;
  const TXPathVariables* Variables;
  const TXPathNamespaces* Namespaces;
  TXPathOrder Order;
  std::map<std::string, std::string, std::less<>> Prefixes;
  std::string ScratchText;
  // The in-scope default namespace of the parent asked last.
  const TXMLNode* DefaultScopeParent = nullptr;
  std::string_view DefaultScopeURI;
  // Elements by ID attribute value in the tree of IdsRoot, built on the
  // first call of id().
  const TXMLNode* IdsRoot = nullptr;
  std::unordered_map<std::string_view, TXMLNode*> Ids;
  // The steps' lists for ChildrenOfDescendants, kept for their capacity.
  struct TChildFrame {
    TXPathNodes Selected;
    std::size_t Next = 0;
  };
  std::vector<TChildFrame> Frames;
};

template <class Visit>
bool TXPathEvaluator::StreamPath(const TXPathExpr& expr, const TXPathContext& context, Visit&& visit) {
  if (expr.Kind != TXPathExprKind::Path || expr.Filter != nullptr || expr.Steps.size() != 1) return false;
  const TXPathStep& step = expr.Steps.front();
  if (step.CountsPositions || step.Axis == TXPathAxis::ChildOfDescendants) return false;
  const TXPathNode from = expr.Absolute ? TXPathNode{RootNode(context), nullptr} : context.Node;
  const TResolvedTest test = Resolve(step);
  auto filtered = [&](const TXPathNode& node) {
    return !(Matches(test, node) && Passes(step.Predicates, node)) || visit(node);
  };
  WalkAxis(step.Axis, from, filtered);
  return true;
}

}  // namespace XMLParser
