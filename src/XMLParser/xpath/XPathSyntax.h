#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace XMLParser {

// The compiled form of an XPath expression: a tree of TXPathExpr that
// evaluation only reads, so one compiled expression serves any number of
// evaluations at once.

enum class TXPathAxis : std::uint8_t {
  Ancestor,
  AncestorOrSelf,
  Attribute,
  Child,
  Descendant,
  DescendantOrSelf,
  Following,
  FollowingSibling,
  Namespace,
  Parent,
  Preceding,
  PrecedingSibling,
  Self,
  // Compiled from "//" before a child step whose predicates count
  // positions: the children of the context node and of its descendants,
  // each counted among its own siblings.
  ChildOfDescendants,
};

// Whether the axis runs against document order.
bool IsReverseAxis(TXPathAxis axis);

enum class TXPathTestKind : std::uint8_t { Name, AnyName, PrefixAnyName, Node, Text, Comment, PI };

struct TXPathNodeTest {
  TXPathTestKind Kind = TXPathTestKind::Node;
  std::string Prefix;      // Name, PrefixAnyName
  std::string Local;       // Name; PI: the target asked for
  bool HasTarget = false;  // PI with a literal
  std::size_t Position = 0;
};

// Static types: what an expression yields, where the text alone tells.
enum class TXPathType : std::uint8_t { NodeSet, Number, String, Boolean, Unknown };

// The core library's functions.
enum class TXPathFunction : std::uint8_t {
  Last,
  Position,
  Count,
  Id,
  LocalName,
  NamespaceUri,
  Name,
  String,
  Concat,
  StartsWith,
  Contains,
  SubstringBefore,
  SubstringAfter,
  Substring,
  StringLength,
  NormalizeSpace,
  Translate,
  Boolean,
  Not,
  True,
  False,
  Lang,
  Number,
  Sum,
  Floor,
  Ceiling,
  Round,
};

enum class TXPathExprKind : std::uint8_t {
  Number,
  Literal,
  Variable,
  Function,
  Or,
  And,
  Equal,
  NotEqual,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  Add,
  Subtract,
  Multiply,
  Divide,
  Modulo,
  Negate,
  Union,
  Path,  // a location path, or a filter expression with or without steps
};

struct TXPathExpr;
using TXPathExprPtr = std::unique_ptr<TXPathExpr>;

struct TXPathStep {
  TXPathAxis Axis = TXPathAxis::Child;
  TXPathNodeTest Test;
  std::vector<TXPathExprPtr> Predicates;
  // Whether a predicate needs the position or the size of the node list it
  // filters (then the candidates are gathered before they are filtered).
  bool CountsPositions = false;
  // Whether a predicate needs the size of that list (last()).
  bool CountsSize = false;
};

struct TXPathExpr {
  TXPathExprKind Kind;
  std::size_t Position = 0;  // where the expression begins, from 1
  TXPathType Type = TXPathType::Unknown;
  int Depth = 1;                        // of the tree below, which evaluation descends
  double Number = 0;                    // Number
  std::string Text;                     // Literal; Variable: the local part
  std::string Prefix;                   // Variable
  TXPathFunction Function{};            // Function
  std::vector<TXPathExprPtr> Operands;  // operators' operands, function arguments
  // Path: a filter expression (nil for a location path) and its
  // predicates, then the steps from it, from the root (Absolute) or from
  // the context node.
  TXPathExprPtr Filter;
  std::vector<TXPathExprPtr> FilterPredicates;
  bool FilterCountsPositions = false;
  bool Absolute = false;
  std::vector<TXPathStep> Steps;
};

// Parses text; raises EXPathError naming the position and what was
// expected.
TXPathExprPtr ParseXPath(const std::string& text);

}  // namespace XMLParser
