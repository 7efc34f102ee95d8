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
  // Whether it is a name without a prefix (the name tests nearly all
  // queries make), compared whole.
  bool PlainName = false;
  bool PlainElementName = false;  // and the step selects elements
  // The text of the last name found equal: the parser's nodes of one name
  // share one text, so most later nodes of that name compare by address.
  mutable const std::string* SameName = nullptr;
  // The text of the last name of the same length found unequal.
  mutable const std::string* OtherName = nullptr;

  std::size_t LocalSize = 0;
  bool NamesDeclaration = false;  // the name is "xmlns"

  bool IsName(const TNodeName& name) const {
    const std::string& text = name.str();
    if (&text == SameName) return true;
    if (text.size() != LocalSize || &text == OtherName) return false;
    if (text != Test->Local) {
      OtherName = &text;
      return false;
    }
    SameName = &text;
    return true;
  }
  // Whether only elements can pass.
  bool ElementsOnly() const {
    return Principal == TXPathKind::Element &&
           (Test->Kind == TXPathTestKind::Name || Test->Kind == TXPathTestKind::AnyName ||
            Test->Kind == TXPathTestKind::PrefixAnyName);
  }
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

  std::string_view Scratch(const TXPathNode& node) {
    // An attribute's, the value most predicates compare, at once.
    if (node.NamespaceOwner == nullptr && node.Node->NodeType == ATTRIBUTE_NODE) return node.Node->Value;
    return StringValue(node, ScratchText);
  }

 private:
  TXPathValue Variable(const TXPathExpr& expr);
  bool Compare(const TXPathExpr& expr, const TXPathContext& context);
  bool CompareStreamed(const TXPathExpr& expr, const TXPathContext& context, bool& result);
  // The default namespace in scope at element, without its own bindings.
  std::string_view InheritedDefaultNamespace(const TXMLNode* element);
  TXPathValue Arithmetic(const TXPathExpr& expr, const TXPathContext& context) {
    return TXPathValue::OfNumber(EvaluateNumber(expr, context));
  }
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
  // Whether the node passes one predicate at its position.
  bool PassesAt(const TXPathExpr& predicate, const TXPathContext& context);
  [[gnu::always_inline]] bool Matches(const TResolvedTest& test, const TXPathNode& node) {
    // Unprefixed element and attribute names first, without the general
    // test's look-ups.
    if (test.PlainName && node.NamespaceOwner == nullptr) {
      const std::uint8_t type = node.Node->NodeType;
      if (test.Principal == TXPathKind::Element) {
        return type == ELEMENT_NODE && test.IsName(node.Node->Name) && DefaultNamespace(node.Node).empty();
      }
      if (test.Principal == TXPathKind::Attribute) {
        return type == ATTRIBUTE_NODE && test.IsName(node.Node->Name) &&
               node.Node->Name.boundNamespace() == nullptr;
      }
    }
    return MatchesAny(test, node);
  }
  bool MatchesAny(const TResolvedTest& test, const TXPathNode& node);
  // Matches in two halves, for steps whose predicates do not count: the
  // namespace of an unprefixed element name, the dearer half, is asked only
  // of the nodes that pass the predicates too.
  [[gnu::always_inline]] bool MatchesBeforePredicates(const TResolvedTest& test, const TXPathNode& node) {
    if (!IsPlainElementTest(test, node)) return Matches(test, node);
    return node.Node->NodeType == ELEMENT_NODE && test.IsName(node.Node->Name);
  }
  [[gnu::always_inline]] bool MatchesAfterPredicates(const TResolvedTest& test, const TXPathNode& node) {
    return !IsPlainElementTest(test, node) || DefaultNamespace(node.Node).empty();
  }
  static bool IsPlainElementTest(const TResolvedTest& test, const TXPathNode& node) {
    return test.PlainElementName && node.NamespaceOwner == nullptr;
  }
  // The walk of the axis, through elements only where only they can pass.
  template <class Visit>
  void WalkStep(TXPathAxis axis, const TXPathNode& from, const TResolvedTest& test, Visit& visit) {
    if (axis == TXPathAxis::Attribute && test.PlainName && from.NamespaceOwner == nullptr &&
        from.Node->NodeType == ELEMENT_NODE) {
      // An element has one attribute of a name at most; "xmlns" names a
      // declaration, no attribute.
      if (test.NamesDeclaration) return;
      const TNodeList* list = from.Node->heldNodes();
      for (TXMLNode* node = list != nullptr ? list->FirstNode : nullptr; node != nullptr;
           node = node->NextNode) {
        const TXPathNode attribute{node, nullptr};
        if (Matches(test, attribute)) {
          visit(attribute);
          return;
        }
      }
      return;
    }
    if (test.ElementsOnly() && KindOf(from) != TXPathKind::Attribute &&
        KindOf(from) != TXPathKind::Namespace) {
      if (axis == TXPathAxis::Descendant) {
        WalkDescendantElements(from.Node, visit);
        return;
      }
      if (axis == TXPathAxis::DescendantOrSelf) {
        if (visit(from)) WalkDescendantElements(from.Node, visit);
        return;
      }
      if (axis == TXPathAxis::Child) {
        const TNodeList* list = KindOf(from) == TXPathKind::Text ? nullptr : from.Node->heldNodes();
        for (TXMLNode* node = list != nullptr ? list->FirstNode : nullptr; node != nullptr;
             node = node->NextNode) {
          if (node->NodeType == ELEMENT_NODE && !visit(TXPathNode{node, nullptr})) return;
        }
        return;
      }
    }
    WalkAxis(axis, from, visit);
  }
  double Arithmetic(TXPathExprKind op, double left, double right) const;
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
  // The in-scope default namespace of the parent asked last, and of every
  // element asked for so far.
  const TXMLNode* DefaultScopeParent = nullptr;
  std::string_view DefaultScopeURI;
  std::unordered_map<const TXMLNode*, std::string_view> DefaultScopes;
  // Whether the document asked last has a document type, whose xmlns
  // defaults count.
  const TXMLDocument* TypedDocument = nullptr;
  bool HasDocumentType = false;
  // Elements by ID attribute value in the tree of IdsRoot, built on the
  // first call of id().
  const TXMLNode* IdsRoot = nullptr;
  std::unordered_map<std::string_view, TXMLNode*> Ids;
};

template <class Visit>
bool TXPathEvaluator::StreamPath(const TXPathExpr& expr, const TXPathContext& context, Visit&& visit) {
  if (expr.Kind != TXPathExprKind::Path || expr.Filter != nullptr || expr.Steps.size() != 1) return false;
  const TXPathStep& step = expr.Steps.front();
  if (step.CountsPositions || step.Axis == TXPathAxis::ChildOfDescendants) return false;
  const TXPathNode from = expr.Absolute ? TXPathNode{RootNode(context), nullptr} : context.Node;
  const TResolvedTest test = Resolve(step);
  const bool unfiltered = step.Predicates.empty();
  auto filtered = [&](const TXPathNode& node) __attribute__((always_inline)) {
    return !(MatchesBeforePredicates(test, node) && (unfiltered || Passes(step.Predicates, node)) &&
             MatchesAfterPredicates(test, node)) ||
           visit(node);
  };
  WalkStep(step.Axis, from, test, filtered);
  return true;
}

}  // namespace XMLParser
