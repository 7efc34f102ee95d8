/*
 * Evaluates a parsed XPath expression tree against a DOM tree. Evaluate yields a value of the
 * expression's own type, while EvaluateBoolean and FirstNode need less and try StreamPath first,
 * which can stop a walk early, before building whole node-sets. Path passes its nodes through one
 * Step after another; StepFrom walks the axis from a single node and applies the predicates, which
 * evaluate expressions in turn. Node-sets are handed on in document order, on which taking the
 * first node relies. Prefixes and default namespaces are cached in the evaluator, so the tree must
 * not change while it is in use.
 */
#include "XMLParser/xpath/XPathEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/xpath/XPathError.h"

namespace XMLParser {

// A node-set is true by having a member, whatever that member's text. NaN needs its own test,
// because NaN != 0 holds in C++ while XPath takes NaN as false.
bool ToBoolean(const TXPathValue& value) {
  switch (value.Type) {
    case xrNodeSet:
      return !value.Nodes.empty();
    case xrNumber:
      return value.Number != 0 && !std::isnan(value.Number);
    case xrString:
      return !value.Text.empty();
    default:
      return value.Flag;
  }
}

std::string ToString(const TXPathValue& value) {
  switch (value.Type) {
    case xrNodeSet:
      // The front is the first node in document order only because node-sets are kept sorted; an
      // empty set gives the empty string.
      return value.Nodes.empty() ? std::string() : StringValue(value.Nodes.front());
    case xrNumber:
      return XPathNumberToString(value.Number);
    case xrString:
      return value.Text;
    default:
      return value.Flag ? "true" : "false";
  }
}

double ToNumber(const TXPathValue& value) {
  switch (value.Type) {
    case xrNodeSet:
    case xrString:
      // A node-set goes through its string first, so only its first node counts towards the
      // number.
      return XPathStringToNumber(ToString(value));
    case xrNumber:
      return value.Number;
    default:
      return value.Flag ? 1 : 0;
  }
}

namespace {

// The element whose in-scope declarations bind the expression's prefixes:
// the context node's own, its parent's for the nodes inside one, the
// document element's for the document.
const TXMLNode* ScopeOf(const TXPathNode& context) {
  // Tested first, since a namespace node is known by its owner and not by the kind of its Node.
  if (context.NamespaceOwner != nullptr) return context.NamespaceOwner;
  const TXMLNode* node = context.Node;
  if (KindOf(context) == TXPathKind::Root) {
    for (const TXMLNode* child = FirstChild(node); child != nullptr; child = NextChild(child)) {
      if (child->NodeType == ELEMENT_NODE) return child;
    }
    // A document without an element has no scope to offer, so callers must be ready for null.
    return nullptr;
  }
  return node->NodeType == ELEMENT_NODE ? node : node->ParentNode;
}

bool IsDescendantOf(const TXPathNode& node, const TXMLNode* ancestor) {
  // Starts at the parent, so a node does not count as its own descendant.
  for (const TXMLNode* above = ParentOf(node); above != nullptr; above = above->ParentNode) {
    if (above == ancestor) return true;
  }
  return false;
}

// Of nodes in document order, those below none of the nodes kept before
// them: the descendants of the ones left out are among those of the ones
// kept.
TXPathNodes Outermost(const TXPathNodes& nodes) {
  TXPathNodes kept;
  for (const TXPathNode& node : nodes) {
    // Comparing with the last kept node is enough: in document order a subtree is contiguous, so
    // once a node outside it appears, no later one falls inside. Of a, a/b, c the first and last
    // are kept.
    if (kept.empty() || !IsDescendantOf(node, kept.back().Node)) kept.push_back(node);
  }
  return kept;
}

// Expects document order. Neighbours suffice: if some later node lies below node i, the node right
// after i lies in the same subtree and is caught here.
bool NoneBelowAnother(const TXPathNodes& nodes) {
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    if (IsDescendantOf(nodes[i], nodes[i - 1].Node)) return false;
  }
  return true;
}

// Comparison of two numbers, strings or booleans by the operator.
template <class T>
bool Holds(TXPathExprKind op, const T& a, const T& b) {
  switch (op) {
    case TXPathExprKind::Equal:
      return a == b;
    case TXPathExprKind::NotEqual:
      return a != b;
    case TXPathExprKind::Less:
      return a < b;
    case TXPathExprKind::LessOrEqual:
      return a <= b;
    case TXPathExprKind::Greater:
      return a > b;
    default:
      return a >= b;
  }
}

// fmod, through integer division where both are integers a double holds
// exactly (position() mod n): the remainder has the dividend's sign, a zero
// one too.
double Remainder(double left, double right) {
  constexpr double exact = 9007199254740992.0;  // 2^53
  // The bounds turn away NaN and infinities as well as numbers too large for an exact conversion,
  // and the zero test keeps an integer division by zero from happening; all of these go on to
  // fmod.
  if (std::fabs(left) < exact && std::fabs(right) < exact && right != 0 && left == std::floor(left) &&
      right == std::floor(right)) {
    // Integer % truncates towards zero, so -5 mod 2 gives -1, as fmod would.
    const double remainder = double(std::int64_t(left) % std::int64_t(right));
    // An integer has no negative zero, so the sign is put back by hand: -4 mod 2 is -0.0, which
    // shows if the result is later used as a divisor.
    return remainder == 0 && std::signbit(left) ? -0.0 : remainder;
  }
  return std::fmod(left, right);
}

bool IsComparison(TXPathExprKind kind) {
  return kind == TXPathExprKind::Equal || kind == TXPathExprKind::NotEqual || kind == TXPathExprKind::Less ||
         kind == TXPathExprKind::LessOrEqual || kind == TXPathExprKind::Greater ||
         kind == TXPathExprKind::GreaterOrEqual;
}

bool IsEquality(TXPathExprKind op) { return op == TXPathExprKind::Equal || op == TXPathExprKind::NotEqual; }

// The operator with its operands swapped.
TXPathExprKind Mirrored(TXPathExprKind op) {
  switch (op) {
    case TXPathExprKind::Less:
      return TXPathExprKind::Greater;
    case TXPathExprKind::LessOrEqual:
      return TXPathExprKind::GreaterOrEqual;
    case TXPathExprKind::Greater:
      return TXPathExprKind::Less;
    case TXPathExprKind::GreaterOrEqual:
      return TXPathExprKind::LessOrEqual;
    default:
      return op;
  }
}

// A node's string-value against a number, string or boolean.
bool NodeHolds(TXPathExprKind op, std::string_view text, const TXPathValue& scalar) {
  if (scalar.Type == xrNumber) return Holds(op, XPathStringToNumber(text), scalar.Number);
  if (scalar.Type == xrString && IsEquality(op)) return Holds(op, text, std::string_view(scalar.Text));
  return Holds(op, XPathStringToNumber(text), ToNumber(scalar));
}

// Two values neither of which is a node-set.
bool ScalarsHold(TXPathExprKind op, const TXPathValue& a, const TXPathValue& b) {
  if (!IsEquality(op)) return Holds(op, ToNumber(a), ToNumber(b));
  if (a.Type == xrBoolean || b.Type == xrBoolean) return Holds(op, ToBoolean(a), ToBoolean(b));
  if (a.Type == xrNumber || b.Type == xrNumber) return Holds(op, ToNumber(a), ToNumber(b));
  return Holds(op, a.Text, b.Text);
}

// Two node-sets, in time linear in their sizes: equality through a set of
// one side's string-values, the order comparisons through the extremes.
bool NodeSetsHold(TXPathExprKind op, const TXPathNodes& a, const TXPathNodes& b) {
  // A comparison holds if some pair of nodes satisfies it, so an empty side makes even NotEqual
  // false.
  if (a.empty() || b.empty()) return false;
  if (op == TXPathExprKind::Equal) {
    std::vector<std::string> values;
    values.reserve(a.size());
    for (const TXPathNode& node : a) values.push_back(StringValue(node));
    // The set holds views into the strings of values, so values must be complete before this line
    // and outlive the set.
    const std::unordered_set<std::string_view> known(values.begin(), values.end());
    std::string scratch;
    return std::any_of(b.begin(), b.end(),
                       [&](const TXPathNode& node) { return known.count(StringValue(node, scratch)) != 0; });
  }
  if (op == TXPathExprKind::NotEqual) {
    // Some pair differs unless every value on both sides is one and the same.
    const std::string first = StringValue(a.front());
    std::string scratch;
    const auto differs = [&](const TXPathNode& node) { return StringValue(node, scratch) != first; };
    // One reference value is enough: if a node of b differs from it, that node and a's front are a
    // pair; if a node of a differs, it forms a pair with any node of b that equals the reference.
    return std::any_of(a.begin(), a.end(), differs) || std::any_of(b.begin(), b.end(), differs);
  }
  const auto extreme = [](const TXPathNodes& nodes, bool largest) {
    // NaN marks that no number has been seen yet. Nodes that are not numbers are skipped, and if a
    // side has none that is, the NaN left over makes the comparison false.
    double result = std::numeric_limits<double>::quiet_NaN();
    std::string scratch;
    for (const TXPathNode& node : nodes) {
      const double number = XPathStringToNumber(StringValue(node, scratch));
      if (!std::isnan(number) && (std::isnan(result) || (largest ? number > result : number < result))) {
        result = number;
      }
    }
    return result;
  };
  const bool leftSmall = op == TXPathExprKind::Less || op == TXPathExprKind::LessOrEqual;
  // Some pair satisfies a < b exactly when the least of a is below the greatest of b; for > the
  // roles swap. With a = {5, 9} and b = {1, 6}, 5 < 6 holds, though 9 is above both values of b.
  return Holds(op, extreme(a, !leftSmall), extreme(b, leftSmall));
}

bool ValuesHold(TXPathExprKind op, const TXPathValue& a, const TXPathValue& b) {
  if (a.Type == xrNodeSet && b.Type == xrNodeSet) return NodeSetsHold(op, a.Nodes, b.Nodes);
  if (a.Type != xrNodeSet && b.Type != xrNodeSet) return ScalarsHold(op, a, b);
  const bool leftNodes = a.Type == xrNodeSet;
  const TXPathValue& nodes = leftNodes ? a : b;
  const TXPathValue& scalar = leftNodes ? b : a;
  // From here on the node-set is taken as the left operand, so an order operator must be turned
  // round if it stood on the right.
  const TXPathExprKind direction = leftNodes ? op : Mirrored(op);
  // Against a boolean the set is converted as a whole instead of node by node, so an empty set
  // equals false(). The any_of below would find no node and give false.
  if (scalar.Type == xrBoolean) return Holds(direction, ToBoolean(nodes), scalar.Flag);
  std::string scratch;
  return std::any_of(nodes.Nodes.begin(), nodes.Nodes.end(), [&](const TXPathNode& node) {
    return NodeHolds(direction, StringValue(node, scratch), scalar);
  });
}

// Works on the type known before evaluation; a node-set or an unknown type is not scalar.
bool IsScalarType(TXPathType type) {
  return type == TXPathType::Number || type == TXPathType::String || type == TXPathType::Boolean;
}

}  // namespace

// The scope element is settled once, from the outermost context node. Predicates run with other
// context nodes, but their prefixes still resolve against this one. The variable and namespace
// maps may be null and are kept as pointers, so they have to outlive the evaluator.
TXPathEvaluator::TXPathEvaluator(const std::string& text, const TXPathNode& contextNode,
                                 const TXPathVariables* variables, const TXPathNamespaces* namespaces)
    : Text(text), ScopeElement(ScopeOf(contextNode)), Variables(variables), Namespaces(namespaces) {}

// Does not return; callers go on to use the value they have just checked without a branch of their
// own.
void TXPathEvaluator::Fail(std::size_t position, const std::string& what) const {
  throw EXPathError(Text, position, what);
}

TXPathValue TXPathEvaluator::Evaluate(const TXPathExpr& expr, const TXPathContext& context) {
  // Comparisons are taken out first, which leaves the arithmetic kinds for the default below.
  if (IsComparison(expr.Kind)) return TXPathValue::OfBoolean(Compare(expr, context));
  switch (expr.Kind) {
    case TXPathExprKind::Number:
      return TXPathValue::OfNumber(expr.Number);
    case TXPathExprKind::Literal:
      return TXPathValue::OfString(expr.Text);
    case TXPathExprKind::Variable:
      return Variable(expr);
    case TXPathExprKind::Function:
      return Call(expr, context);
    case TXPathExprKind::Or:
    case TXPathExprKind::And:
      return TXPathValue::OfBoolean(EvaluateBoolean(expr, context));
    case TXPathExprKind::Union:
      return Union(expr, context);
    case TXPathExprKind::Path:
      return TXPathValue::OfNodes(Path(expr, context));
    default:
      return Arithmetic(expr, context);
  }
}

bool TXPathEvaluator::EvaluateBoolean(const TXPathExpr& expr, const TXPathContext& context) {
  switch (expr.Kind) {
    case TXPathExprKind::Or:
      // The right operand is not evaluated once the left one settles the result, so a fault in it,
      // such as an unbound variable, then goes unreported.
      return EvaluateBoolean(*expr.Operands[0], context) || EvaluateBoolean(*expr.Operands[1], context);
    case TXPathExprKind::And:
      return EvaluateBoolean(*expr.Operands[0], context) && EvaluateBoolean(*expr.Operands[1], context);
    case TXPathExprKind::Path: {
      bool found = false;
      // The visitor records a hit and returns false, which ends the walk at the first node. found
      // counts only if StreamPath returns true; otherwise the path could not be streamed and is
      // evaluated whole.
      if (StreamPath(expr, context, [&](const TXPathNode&) { return !(found = true); })) return found;
      return !Path(expr, context).empty();
    }
    default:
      return IsComparison(expr.Kind) ? Compare(expr, context) : ToBoolean(Evaluate(expr, context));
  }
}

// Computes nested arithmetic, position() and last() directly on doubles, without wrapping each
// intermediate result in a TXPathValue. Anything else is evaluated in full and converted.
double TXPathEvaluator::EvaluateNumber(const TXPathExpr& expr, const TXPathContext& context) {
  switch (expr.Kind) {
    case TXPathExprKind::Number:
      return expr.Number;
    case TXPathExprKind::Negate:
      return -EvaluateNumber(*expr.Operands[0], context);
    case TXPathExprKind::Add:
    case TXPathExprKind::Subtract:
    case TXPathExprKind::Multiply:
    case TXPathExprKind::Divide:
    case TXPathExprKind::Modulo:
      return Arithmetic(expr.Kind, EvaluateNumber(*expr.Operands[0], context),
                        EvaluateNumber(*expr.Operands[1], context));
    case TXPathExprKind::Function:
      if (expr.Function == TXPathFunction::Position) return double(context.Position);
      if (expr.Function == TXPathFunction::Last) return double(context.Size);
      break;
    default:
      break;
  }
  if (expr.Kind == TXPathExprKind::Path) {
    TXPathNode first;
    // An empty path is NaN, not 0, so comparisons with it fail, apart from !=.
    return FirstNode(expr, context, first) ? XPathStringToNumber(Scratch(first))
                                           : std::numeric_limits<double>::quiet_NaN();
  }
  return ToNumber(Evaluate(expr, context));
}

// Of a path only the first node in document order matters, which FirstNode may find without
// collecting the rest. No node gives the empty string.
std::string TXPathEvaluator::EvaluateString(const TXPathExpr& expr, const TXPathContext& context) {
  if (expr.Kind == TXPathExprKind::Literal) return expr.Text;
  if (expr.Kind == TXPathExprKind::Path) {
    TXPathNode first;
    return FirstNode(expr, context, first) ? StringValue(first) : std::string();
  }
  return ToString(Evaluate(expr, context));
}

TXPathNodes TXPathEvaluator::EvaluateNodeSet(const TXPathExpr& expr, const TXPathContext& context) {
  if (expr.Kind == TXPathExprKind::Path) return Path(expr, context);
  TXPathValue value = Evaluate(expr, context);
  // The type may be known only now, as with a variable that holds a number, so the check has to be
  // made at run time.
  if (value.Type != xrNodeSet) Fail(expr.Position, "node-set expected");
  return std::move(value.Nodes);
}

// Returns false and leaves first unset when there is no node. The shortcut is limited to one step
// without a filter: a reverse axis meets the nearest node first, and several steps may meet nodes
// out of document order.
bool TXPathEvaluator::FirstNode(const TXPathExpr& expr, const TXPathContext& context, TXPathNode& first) {
  // A forward axis meets the first node in document order first.
  if (expr.Kind == TXPathExprKind::Path && expr.Filter == nullptr && expr.Steps.size() == 1 &&
      !IsReverseAxis(expr.Steps.front().Axis)) {
    bool found = false;
    const bool streamed = StreamPath(expr, context, [&](const TXPathNode& node) {
      first = node;
      found = true;
      return false;
    });
    if (streamed) return found;
  }
  // Reached when the shortcut does not apply or StreamPath declined; the complete set is sorted,
  // so its front is the answer.
  const TXPathNodes nodes = EvaluateNodeSet(expr, context);
  if (nodes.empty()) return false;
  first = nodes.front();
  return true;
}

TXPathValue TXPathEvaluator::Variable(const TXPathExpr& expr) {
  // The lookup key is the name as written in the expression, prefix included: $p:x is sought as
  // "p:x", and the prefix is not resolved to a namespace.
  const std::string name = expr.Prefix.empty() ? expr.Text : expr.Prefix + ":" + expr.Text;
  // The default-constructed iterator only fills the place when there is no map; the null test in
  // the next condition comes first, so it is never compared.
  const auto found = Variables != nullptr ? Variables->find(name) : TXPathVariables::const_iterator();
  if (Variables == nullptr || found == Variables->end())
    Fail(expr.Position, Format("a value for $%s expected", name));
  const TXPathResult& result = found->second;
  switch (result.ResultType()) {
    case xrNumber:
      return TXPathValue::OfNumber(result.AsNumber());
    case xrString:
      return TXPathValue::OfString(result.AsString());
    case xrBoolean:
      return TXPathValue::OfBoolean(result.AsBoolean());
    default:
      break;
  }
  TXPathNodes nodes;
  for (TXMLNode* node : result.Nodes()) {
    std::string_view prefix;
    const bool declaration = node->NodeType == ATTRIBUTE_NODE && IsNamespaceDeclaration(node->Name, prefix);
    // A declaration such as xmlns:p is an attribute in the tree but a namespace node in XPath,
    // told apart by having an owner.
    TXPathNode member{node, declaration ? node->ParentNode : nullptr};
    // A text node stands for the run it begins; one inside a run, for it.
    while (KindOfTreeNode(member.Node) == TXPathKind::Text && member.Node->PreviousNode != nullptr &&
           KindOfTreeNode(member.Node->PreviousNode) == TXPathKind::Text) {
      member.Node = member.Node->PreviousNode;
    }
    nodes.push_back(member);
  }
  // Sorting has to follow the loop, because moving a text node back to the start of its run
  // changes which node is being ordered.
  Order.Sort(nodes);
  return TXPathValue::OfNodes(std::move(nodes));
}

// Tries to settle a comparison between a path and a number or string while walking the path,
// stopping at the first node that satisfies it. Returns false if the operands do not suit or the
// path cannot be streamed; result means something only when it returns true.
bool TXPathEvaluator::CompareStreamed(const TXPathExpr& expr, const TXPathContext& context, bool& result) {
  const TXPathExpr& left = *expr.Operands[0];
  const TXPathExpr& right = *expr.Operands[1];
  // Booleans are left out because they compare with the node-set as a whole, not with its single
  // nodes.
  const bool leftPath = IsScalarType(right.Type) && right.Type != TXPathType::Boolean;
  const bool rightPath = !leftPath && IsScalarType(left.Type) && left.Type != TXPathType::Boolean;
  if (!leftPath && !rightPath) return false;
  const TXPathExpr& path = leftPath ? left : right;
  if (path.Kind != TXPathExprKind::Path) return false;
  const TXPathExpr& other = leftPath ? right : left;
  // The visitors put the node on the left, so a path on the right needs the operator turned round.
  const TXPathExprKind op = leftPath ? expr.Kind : Mirrored(expr.Kind);
  result = false;
  if (other.Kind == TXPathExprKind::Literal && IsEquality(op)) {
    // A node's string-value against a string, compared where both stand.
    const std::string_view text = other.Text;
    return StreamPath(path, context, [&](const TXPathNode& node) {
      result = Holds(op, Scratch(node), text);
      return !result;
    });
  }
  // Evaluated once before the walk, since the other operand has the same value for each node met.
  const TXPathValue scalar = Evaluate(other, context);
  return StreamPath(path, context, [&](const TXPathNode& node) {
    result = NodeHolds(op, Scratch(node), scalar);
    return !result;
  });
}

// Goes from the cheapest way to the most general: plain doubles, then a streamed path, then both
// operands in full.
bool TXPathEvaluator::Compare(const TXPathExpr& expr, const TXPathContext& context) {
  const TXPathExpr& left = *expr.Operands[0];
  const TXPathExpr& right = *expr.Operands[1];
  // Two numbers, as position predicates compare them.
  if (left.Type == TXPathType::Number && right.Type == TXPathType::Number) {
    return Holds(expr.Kind, EvaluateNumber(left, context), EvaluateNumber(right, context));
  }
  bool result = false;
  if (CompareStreamed(expr, context, result)) return result;
  // Needed also when streaming was declined, so the operands may be evaluated a second time here;
  // evaluation must have no side effects that show.
  return ValuesHold(expr.Kind, Evaluate(left, context), Evaluate(right, context));
}

double TXPathEvaluator::Arithmetic(TXPathExprKind op, double left, double right) const {
  switch (op) {
    case TXPathExprKind::Add:
      return left + right;
    case TXPathExprKind::Subtract:
      return left - right;
    case TXPathExprKind::Multiply:
      return left * right;
    case TXPathExprKind::Divide:
      // Division by zero is no fault in XPath: it follows IEEE 754, so 1 div 0 is infinity and 0
      // div 0 is NaN.
      return left / right;
    default:
      return Remainder(left, right);
  }
}

// Both operands are evaluated before either is tested for being empty, so an operand that is no
// node-set is reported even if the other has no nodes. Sorting is needed only if both contributed,
// as each is already in order alone.
TXPathValue TXPathEvaluator::Union(const TXPathExpr& expr, const TXPathContext& context) {
  TXPathNodes nodes = EvaluateNodeSet(*expr.Operands[0], context);
  TXPathNodes more = EvaluateNodeSet(*expr.Operands[1], context);
  if (nodes.empty()) return TXPathValue::OfNodes(std::move(more));
  if (!more.empty()) {
    nodes.insert(nodes.end(), more.begin(), more.end());
    Order.Sort(nodes);
  }
  return TXPathValue::OfNodes(std::move(nodes));
}

TXPathNodes TXPathEvaluator::Path(const TXPathExpr& expr, const TXPathContext& context) {
  TXPathNodes nodes;
  if (expr.Filter != nullptr) {
    nodes = EvaluateNodeSet(*expr.Filter, context);
    // These predicates number the nodes of the whole set, so (//x)[1] is a single node, whereas
    // //x[1] counts afresh for each parent.
    Filter(expr.FilterPredicates, 0, nodes);
  } else {
    nodes.push_back(expr.Absolute ? TXPathNode{RootNode(context), nullptr} : context.Node);
  }
  for (const TXPathStep& step : expr.Steps) {
    // Once no nodes are left, the later steps are not even resolved, so an unbound prefix in one
    // of them raises nothing here.
    if (nodes.empty()) break;
    nodes = Step(step, nodes);
  }
  return nodes;
}

TXPathNodes TXPathEvaluator::Step(const TXPathStep& step, const TXPathNodes& input) {
  // Resolved once for the whole input, so prefix lookups are not repeated for each node.
  const TResolvedTest test = Resolve(step);
  TXPathNodes out;
  if (input.size() == 1) {
    // StepFrom gives document order by itself, so a single input node needs neither the analysis
    // below nor a sort.
    StepFrom(step, step.Axis, input.front(), test, out);
    return out;
  }
  bool ordered = false;
  const TXPathNodes* from = &input;
  TXPathNodes outermost;
  switch (step.Axis) {
    case TXPathAxis::Attribute:
    case TXPathAxis::Namespace:
    case TXPathAxis::Self:
      // These axes stay with the input node or what hangs directly on it, so results from distinct
      // nodes follow one another as the input does.
      ordered = true;
      break;
    case TXPathAxis::Child:
      // If a and its child b are both in the input, b's children belong between b and b's next
      // sibling, yet would be appended after all of a's children. Only then is a sort needed.
      ordered = NoneBelowAnother(input);
      break;
    case TXPathAxis::Descendant:
    case TXPathAxis::DescendantOrSelf:
    case TXPathAxis::ChildOfDescendants:
      // What the inner nodes give is part of what their outer ones give.
      outermost = Outermost(input);
      from = &outermost;
      ordered = true;
      break;
    default:
      break;
  }
  for (const TXPathNode& node : *from) StepFrom(step, step.Axis, node, test, out);
  // Axes left to the default, such as ancestor, can overlap from one input node to the next, so
  // their results cannot be taken as ordered.
  if (!ordered) Order.Sort(out);
  return out;
}

namespace {

// The value of a predicate that is a plain integer literal, or 0.
std::size_t LiteralPosition(const TXPathExpr& predicate) {
  if (predicate.Kind != TXPathExprKind::Number) return 0;
  const double number = predicate.Number;
  // [2.5] and [0] can equal no position and give 0. The upper bound keeps the conversion to an
  // integer exact and in range.
  return number >= 1 && number <= 1e15 && number == std::floor(number) ? std::size_t(number) : 0;
}

}  // namespace

// Appends to out what one node gives, in document order. Entries before start come from earlier
// input nodes and must stay untouched, so positions and the final reversal are reckoned from
// start.
void TXPathEvaluator::StepFrom(const TXPathStep& step, TXPathAxis axis, const TXPathNode& from,
                               const TResolvedTest& test, TXPathNodes& out) {
  if (axis == TXPathAxis::ChildOfDescendants) return ChildrenOfDescendants(step, from, test, out);
  const std::size_t start = out.size();
  // Without positions each node can be judged alone as the walk meets it, and parts of the node
  // test may run before and after the predicates without changing which nodes pass.
  if (!step.CountsPositions) {
    const bool unfiltered = step.Predicates.empty();
    auto keep = [&](const TXPathNode& node) __attribute__((always_inline)) {
      if (MatchesBeforePredicates(test, node) && (unfiltered || Passes(step.Predicates, node)) &&
          MatchesAfterPredicates(test, node)) {
        out.push_back(node);
      }
      return true;
    };
    WalkStep(axis, from, test, keep);
  } else {
    // [n] first: the walk stops at the n-th node.
    const std::size_t wanted = LiteralPosition(*step.Predicates.front());
    const bool numbered = step.Predicates.front()->Kind == TXPathExprKind::Number;
    auto gather = [&](const TXPathNode& node) __attribute__((always_inline)) {
      if (Matches(test, node)) out.push_back(node);
      // For [3] the walk ends when the third match has been added. Matches are counted from start,
      // not from the beginning of out.
      return !numbered || out.size() - start < wanted;
    };
    if (!numbered || wanted > 0) WalkStep(axis, from, test, gather);
    // Filter numbers its vector from 1, so this node's matches are moved to a vector of their own.
    TXPathNodes candidates(out.begin() + std::ptrdiff_t(start), out.end());
    out.resize(start);
    if (numbered) {
      // With [3], exactly three candidates mean the third exists, and the two before it are
      // dropped. Fewer mean that the walk ran out, and nothing is selected.
      if (wanted > 0 && candidates.size() == wanted) {
        candidates.erase(candidates.begin(), candidates.end() - 1);
      } else {
        candidates.clear();
      }
    }
    // A leading number has been dealt with above, so filtering resumes at the second predicate.
    Filter(step.Predicates, numbered ? 1 : 0, candidates);
    out.insert(out.end(), candidates.begin(), candidates.end());
  }
  // Must come last: positions on a reverse axis count from the nearest node, so ancestor::*[1] is
  // the parent, while callers expect document order.
  if (IsReverseAxis(axis)) std::reverse(out.begin() + std::ptrdiff_t(start), out.end());
}

void TXPathEvaluator::ChildrenOfDescendants(const TXPathStep& step, const TXPathNode& from,
                                            const TResolvedTest& test, TXPathNodes& out) {
  // One walk in document order. Each node is counted among its parent's
  // children that pass the test (and among those that pass each predicate
  // before the next), as the walk meets it, so the result needs no sorting.
  // Where a predicate asks for last(), each parent's children are gathered
  // first, when the walk meets the first of them.
  if (KindOf(from) != TXPathKind::Root && KindOf(from) != TXPathKind::Element) return;
  // Per depth of the walk: the parent, and the counts of its children so
  // far or its selection. A predicate may walk this way too, so the frames
  // are this call's own.
  struct TChildFrame {
    TXMLNode* Parent = nullptr;
    std::vector<std::size_t> Counts;
    TXPathNodes Selected;
    std::size_t Next = 0;
    bool Made = false;
    // Whether Counts are this parent's: most parents hold no element that
    // passes the test, so they are reset only when one does.
    bool Counting = false;
  };
  std::vector<TChildFrame> frames;
  std::size_t depth = 0;
  const std::size_t predicates = step.Predicates.size();
  const auto enter = [&](TXMLNode* parent) {
    // May move the frames, so no reference to one may be held across a call of enter. Frames are
    // reused by later parents at the same depth, which is why the flags are reset here.
    if (frames.size() <= depth) frames.resize(depth + 1);
    TChildFrame& frame = frames[depth];
    frame.Parent = parent;
    frame.Made = false;
    frame.Counting = false;
  };
  // Counts positions as the walk goes: each predicate's among the nodes
  // that passed the ones before it.
  const auto counted = [&](TChildFrame& frame, TXMLNode* node) {
    const TXPathNode candidate{node, nullptr};
    if (!Matches(test, candidate)) return;
    if (!frame.Counting) {
      frame.Counting = true;
      frame.Counts.assign(predicates, 0);
    }
    for (std::size_t p = 0; p < predicates; ++p) {
      // A count goes up before its predicate is tried, and a failure leaves the later counts
      // alone. For x[@a][2] with x children of which the first and third have @a, the third is
      // number 3 for [@a] but number 2 for [2], and is taken. The size is 0 because this branch
      // runs only if no predicate needs it.
      const TXPathContext context{candidate, ++frame.Counts[p], 0};
      if (!PassesAt(*step.Predicates[p], context)) return;
    }
    out.push_back(candidate);
  };
  const auto gathered = [&](TChildFrame& frame, TXMLNode* node) {
    if (!frame.Made) {
      frame.Made = true;
      frame.Selected.clear();
      frame.Next = 0;
      // Runs the ordinary child step for this parent, where the number of children is known before
      // the predicates are tried.
      StepFrom(step, TXPathAxis::Child, TXPathNode{frame.Parent, nullptr}, test, frame.Selected);
    }
    // Selected is in document order, as is the walk, so one cursor suffices: a child is taken when
    // the walk reaches it, after the descendants of its earlier siblings.
    if (frame.Next < frame.Selected.size() && frame.Selected[frame.Next].Node == node) {
      out.push_back(frame.Selected[frame.Next++]);
    }
  };
  const auto take = [&](const TXPathNode& node) {
    TChildFrame& frame = frames[depth];
    if (step.CountsSize) {
      gathered(frame, node.Node);
    } else {
      counted(frame, node.Node);
    }
    return true;
  };
  // Called with a parent when the walk goes down and without arguments when it comes back up. The
  // parent's frame is then current again with its counts intact, so its remaining children
  // continue the numbering.
  struct THooks {
    std::size_t& Depth;
    const decltype(enter)& Enter;
    void operator()(TXMLNode* parent) const {
      // The depth has to change first, since enter sets up the frame at the current depth.
      ++Depth;
      Enter(parent);
    }
    void operator()() const { --Depth; }
  };
  // The starting node is itself a parent, so its frame has to exist before the walk meets the
  // first child.
  enter(from.Node);
  // Through the elements alone where nothing else is selected.
  if (test.ElementsOnly()) {
    WalkDescendantElements(from.Node, take, THooks{depth, enter});
  } else {
    WalkDescendants(from.Node, take, THooks{depth, enter});
  }
}

bool TXPathEvaluator::PassesAt(const TXPathExpr& predicate, const TXPathContext& context) {
  // A number as predicate means a position: [2] is short for [position() = 2]. It must not reach
  // EvaluateBoolean, where 2 would simply be true.
  if (predicate.Type == TXPathType::Number)
    return EvaluateNumber(predicate, context) == double(context.Position);
  // The type of a variable, for one, shows only in its value, so the choice between position and
  // truth is made after evaluating.
  if (predicate.Type == TXPathType::Unknown) {
    const TXPathValue value = Evaluate(predicate, context);
    return value.Type == xrNumber ? value.Number == double(context.Position) : ToBoolean(value);
  }
  return EvaluateBoolean(predicate, context);
}

// Narrows nodes in place, one predicate after another, numbering the survivors afresh for each. Of
// five nodes, [position() > 2] keeps three, and a following [1] then takes the original third.
void TXPathEvaluator::Filter(const std::vector<TXPathExprPtr>& predicates, std::size_t first,
                             TXPathNodes& nodes) {
  for (std::size_t p = first; p < predicates.size() && !nodes.empty(); ++p) {
    const TXPathExpr& predicate = *predicates[p];
    // Taken before any node is dropped, so last() stays the same throughout one predicate.
    const std::size_t size = nodes.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const bool keep = PassesAt(predicate, TXPathContext{nodes[i], i + 1, size});
      // kept never exceeds i, so only slots already read are overwritten.
      if (keep) nodes[kept++] = nodes[i];
    }
    nodes.resize(kept);
  }
}

// Only for steps whose predicates do not look at positions: the context claims position 1 of 1,
// and a numeric predicate would be taken as a truth value instead of being compared.
bool TXPathEvaluator::Passes(const std::vector<TXPathExprPtr>& predicates, const TXPathNode& node) {
  const TXPathContext context{node, 1, 1};
  for (const TXPathExprPtr& predicate : predicates) {
    if (!EvaluateBoolean(*predicate, context)) return false;
  }
  return true;
}

TResolvedTest TXPathEvaluator::Resolve(const TXPathStep& step) {
  // Keeps a pointer to the step's test, so the result must not outlive the expression.
  TResolvedTest test{&step.Test, TXPathKind::Element, std::string_view()};
  if (step.Axis == TXPathAxis::Attribute) test.Principal = TXPathKind::Attribute;
  if (step.Axis == TXPathAxis::Namespace) test.Principal = TXPathKind::Namespace;
  // Without a prefix the URI stays empty, which means no namespace: a default namespace declared
  // in the document does not apply to names in the expression.
  if (!step.Test.Prefix.empty()) test.URI = ResolvePrefix(step.Test.Prefix, step.Test.Position);
  test.PlainName = step.Test.Kind == TXPathTestKind::Name && step.Test.Prefix.empty();
  test.PlainElementName = test.PlainName && test.Principal == TXPathKind::Element;
  test.LocalSize = step.Test.Local.size();
  test.NamesDeclaration = test.PlainName && step.Test.Local == "xmlns";
  return test;
}

// Bindings given by the caller take precedence over those in scope at ScopeElement. The view
// returned points into the cache, so its entries have to remain while resolved tests use them. A
// prefix that is not found throws before anything is cached.
std::string_view TXPathEvaluator::ResolvePrefix(const std::string& prefix, std::size_t position) {
  const auto known = Prefixes.find(prefix);
  if (known != Prefixes.end()) return known->second;
  std::string uri;
  const auto given = Namespaces != nullptr ? Namespaces->find(prefix) : TXPathNamespaces::const_iterator();
  if (Namespaces != nullptr && given != Namespaces->end()) {
    uri = given->second;
  } else {
    bool found = false;
    uri = std::string(LookupNamespace(ScopeElement, prefix, found));
    if (!found) Fail(position, Format("a namespace declaration for the prefix \"%s\" expected", prefix));
  }
  return Prefixes.emplace(prefix, std::move(uri)).first->second;
}

bool TXPathEvaluator::MatchesAny(const TResolvedTest& test, const TXPathNode& node) {
  const TXPathKind kind = KindOf(node);
  switch (test.Test->Kind) {
    case TXPathTestKind::Node:
      return kind != TXPathKind::None;
    case TXPathTestKind::Text:
      return kind == TXPathKind::Text;
    case TXPathTestKind::Comment:
      return kind == TXPathKind::Comment;
    case TXPathTestKind::PI:
      // Without a target each processing instruction matches; with one, its name has to be the
      // same.
      return kind == TXPathKind::PI && (!test.Test->HasTarget || node.Node->Name == test.Test->Local);
    case TXPathTestKind::AnyName:
      // The star means the axis's principal kind: attributes on the attribute axis, namespace
      // nodes on the namespace axis, elements elsewhere.
      return kind == test.Principal;
    case TXPathTestKind::PrefixAnyName:
      return kind == test.Principal && ExpandedName(node).URI == test.URI;
    default:
      return kind == test.Principal && NameMatches(test, node, kind);
  }
}

bool TXPathEvaluator::NameMatches(const TResolvedTest& test, const TXPathNode& node, TXPathKind kind) {
  const std::string_view local = test.Test->Local;
  // The local name of a namespace node is the prefix it binds, and it is in no namespace itself,
  // so a test with a prefix cannot match.
  if (kind == TXPathKind::Namespace) return test.URI.empty() && ExpandedName(node).Local == local;
  const std::string_view name = node.Node->Name;
  // Most names differ in their last characters; compare those first.
  if (name.size() < local.size() || name.compare(name.size() - local.size(), local.size(), local) != 0)
    return false;
  // Equal length after the suffix test means the node's name has no prefix. Such an attribute is
  // in no namespace, while such an element takes the default namespace in scope.
  if (name.size() == local.size()) {
    if (kind == TXPathKind::Attribute) return test.URI.empty();
    return DefaultNamespace(node.Node) == test.URI;
  }
  // Against the test item, "myitem" ends here, while "p:item" goes on to have its prefix resolved.
  if (name[name.size() - local.size() - 1] != ':') return false;
  const TXPathName expanded = ExpandedName(node);
  return expanded.Local == local && expanded.URI == test.URI;
}

std::string_view TXPathEvaluator::DefaultNamespace(const TXMLNode* element) {
  // The element's own bindings of the default namespace, as
  // ForEachOwnBinding gives them, without its general walk.
  if (const std::string* bound = element->Name.boundNamespace()) return *bound;
  const TNodeList* list = element->heldNodes();
  for (const TXMLNode* node = list != nullptr ? list->FirstNode : nullptr; node != nullptr;
       node = node->NextNode) {
    // The length is compared first, which spares most attributes the text comparison.
    if (node->NodeType == ATTRIBUTE_NODE && node->Name.size() == 5 &&
        node->Name == std::string_view("xmlns")) {
      return node->Value;
    }
  }
  // Whether the document has a type declaration is remembered for the last document asked about,
  // so elements of one document do not look it up again. Without an owner document it is worked
  // out each time.
  if (element->OwnerDocument != TypedDocument || TypedDocument == nullptr) {
    TypedDocument = element->OwnerDocument;
    HasDocumentType = TypedDocument != nullptr && TypedDocument->getDocumentType() != nullptr;
  }
  // Only with a document type are defaulted declarations considered, so other documents are spared
  // the cast.
  const auto* own = HasDocumentType ? dynamic_cast<const TXMLElement*>(element) : nullptr;
  std::string_view uri;
  const auto defaultBinding = [&](std::string_view prefix, std::string_view value) {
    // Returning false passes over bindings of named prefixes; returning true stops at the one for
    // the default namespace.
    if (!prefix.empty()) return false;
    uri = value;
    return true;
  };
  if (own != nullptr && ForEachDefaultBinding(*own, defaultBinding)) return uri;
  return InheritedDefaultNamespace(element);
}

// Recurses with DefaultNamespace up the ancestors until one has a binding or is already cached. A
// parent that is no element, such as the document, ends the climb with the empty URI.
std::string_view TXPathEvaluator::InheritedDefaultNamespace(const TXMLNode* element) {
  // Siblings ask for the same parent one after another; other parents are
  // found once each.
  const TXMLNode* parent = element->ParentNode;
  if (parent == DefaultScopeParent && parent != nullptr) return DefaultScopeURI;
  std::string_view uri;
  if (parent != nullptr && parent->NodeType == ELEMENT_NODE) {
    const auto known = DefaultScopes.find(parent);
    // The recursion adds entries of its own to DefaultScopes, so known is not used again after it.
    uri = known != DefaultScopes.end() ? known->second : DefaultScopes[parent] = DefaultNamespace(parent);
  }
  // Set only after the lookup, because the recursion uses the same two fields for the ancestors
  // and would overwrite them.
  DefaultScopeParent = parent;
  DefaultScopeURI = uri;
  return uri;
}

}  // namespace XMLParser
