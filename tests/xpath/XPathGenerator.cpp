/*
 * Builds random XPath expressions out of the names and short values found in a document, so that
 * they have a chance to select something there. Next draws either a path wrapped by Probe or a
 * Scalar; both rest on Path, which joins Steps, whose Predicates may hold Paths again, with depth
 * holding that nesting down. The draws share one engine, Random, so adding or moving a draw
 * changes the expressions that follow for a given seed.
 */
#include "xpath/XPathGenerator.h"

#include <XMLParser/XMLParser.h>

#include <set>

namespace XMLParserTest {

using namespace XMLParser;

TXPathGenerator::TXPathGenerator(const TXMLDocument& document, unsigned seed) : Random(seed) {
  // Sets drop duplicates, so a name used a hundred times is as likely to be picked as one used
  // once.
  std::set<std::string> elements;
  std::set<std::string> attributes;
  std::set<std::string> values;
  TXMLNode* root = const_cast<TXMLDocument*>(&document);
  for (TXMLNode* node : root->selectNodes("//* | //@*")) {
    (node->NodeType == ELEMENT_NODE ? elements : attributes).insert(node->Name);
    if (node->NodeType == ATTRIBUTE_NODE && node->Value.size() < 20) values.insert(node->Value);
  }
  for (TXMLNode* node : root->selectNodes("//text()")) {
    const std::string text = TXPathExpression::Compile("string()").Evaluate(node).AsString();
    if (text.size() < 20) values.insert(text);
    // Tested after the insertion and only in this loop: attribute values alone may already exceed
    // 40, and then one text node is still looked at.
    if (values.size() > 40) break;
  }
  Elements.assign(elements.begin(), elements.end());
  Attributes.assign(attributes.begin(), attributes.end());
  Values.assign(values.begin(), values.end());
  // Pick needs a choice to draw from, so each empty list gets a stand-by entry.
  if (Elements.empty()) Elements.push_back("doc");
  if (Attributes.empty()) Attributes.push_back("id");
  if (Values.empty()) Values.push_back("x");
}

std::string TXPathGenerator::Pick(const std::vector<std::string>& choices) {
  // Both bounds are inclusive. With no choices, size() - 1 would wrap to a huge index.
  return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(Random)];
}

int TXPathGenerator::Number(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(Random);
}

std::string TXPathGenerator::Literal() {
  const std::string value = Pick(Values);
  // XPath 1.0 literals have no escapes, so a value with an apostrophe, such as it's, goes between
  // double quotes.
  return value.find('\'') == std::string::npos ? "'" + value + "'" : "\"" + value + "\"";
}

std::string TXPathGenerator::NodeTest(bool attribute) {
  if (attribute) return Number(0, 4) == 0 ? "*" : Pick(Attributes);
  switch (Number(0, 9)) {
    case 0:
      return "*";
    case 1:
      return "node()";
    case 2:
      return "text()";
    case 3:
      return Number(0, 1) == 0 ? "comment()" : "processing-instruction()";
    default:
      return Pick(Elements);
  }
}

std::string TXPathGenerator::Predicate(int depth) {
  // From depth 2 on, only the cases without a nested Path are drawn. This ends the recursion:
  // Path(0) may hold Path(1), which may hold Path(2), whose predicates hold none.
  switch (Number(0, depth > 1 ? 5 : 9)) {
    case 0:
      return "[" + std::to_string(Number(1, 3)) + "]";
    case 1:
      return "[last()]";
    case 2:
      return "[position() " + Pick({"<", ">", "=", "!="}) + " " + std::to_string(Number(1, 3)) + "]";
    case 3:
      return "[@" + Pick(Attributes) + "]";
    case 4:
      return "[@" + Pick(Attributes) + " " + Pick({"=", "!="}) + " " + Literal() + "]";
    case 5:
      return "[" + Pick({"last() - 1", "position() mod 2 = 0", "position() = last()"}) + "]";
    case 6:
      return "[" + Path(depth + 1) + "]";
    case 7:
      return "[not(" + Path(depth + 1) + ")]";
    case 8:
      return "[count(" + Path(depth + 1) + ") " + Pick({">", "=", "<"}) + " " + std::to_string(Number(0, 2)) +
             "]";
    default:
      return "[" + Pick({"contains(., ", "starts-with(., ", ". = ", "normalize-space() = "}) + Literal() +
             (Values.empty() ? "" : "") + (Number(0, 1) == 0 ? ")" : ") or true()") + "]";
  }
}

std::string TXPathGenerator::Step(int depth) {
  // Repeated entries are weights: the empty string is the short form of child::, so 5 of the 17
  // draws walk to children.
  static const std::vector<std::string> axes = {"child::",
                                                "child::",
                                                "child::",
                                                "",
                                                "",
                                                "descendant::",
                                                "descendant-or-self::",
                                                "attribute::",
                                                "@",
                                                "parent::",
                                                "ancestor::",
                                                "ancestor-or-self::",
                                                "following-sibling::",
                                                "preceding-sibling::",
                                                "following::",
                                                "preceding::",
                                                "self::"};
  std::string axis = Pick(axes);
  // The steps . and .. take neither an axis nor a predicate in XPath 1.0, so they return before
  // these are added.
  if (Number(0, 9) == 0) return Pick({".", ".."});
  const bool attribute = axis == "attribute::" || axis == "@";
  std::string step = axis + NodeTest(attribute);
  if (Number(0, 2) == 0) step += Predicate(depth);
  // Independent of the draw above, so an outermost step may carry two predicates, where the second
  // counts positions among what the first kept.
  if (depth == 0 && Number(0, 5) == 0) step += Predicate(depth);
  return step;
}

std::string TXPathGenerator::Path(int depth) {
  std::string path;
  // Paths of predicates start at their context node; the others from the
  // root or from some element.
  switch (depth > 0 ? 9 : Number(0, 4)) {
    case 0:
      path = "/";
      break;
    case 1:
      path = "//";
      break;
    case 2:
      path = "//" + Pick(Elements) + "/";
      break;
    case 3:
      path = "(//*)[" + std::to_string(Number(1, 9)) + "]/";
      break;
    case 4:
      path = "//" + Pick(Elements) + "[last()]/";
      break;
    default:
      break;
  }
  const int steps = Number(1, depth > 0 ? 2 : 3);
  for (int i = 0; i < steps; ++i) {
    if (i > 0) path += Number(0, 3) == 0 ? "//" : "/";
    path += Step(depth);
  }
  // The parentheses make the predicate filter the whole result: (//a/b)[1] is one node, //a/b[1]
  // the first b of each a.
  if (depth == 0 && Number(0, 6) == 0) path = "(" + path + ")" + Predicate(depth);
  // Path(1) has a depth above 0 and so adds no union of its own.
  if (depth == 0 && Number(0, 6) == 0) path += " | " + Path(1);
  return path;
}

std::string TXPathGenerator::Scalar(int depth) {
  // At least depth 1, so the path is relative to the context node and has no union, which lets it
  // stand beside the operators below unparenthesized.
  const std::string path = Path(depth + 1);
  switch (Number(0, 19)) {
    case 0:
      return "count(" + path + ")";
    case 1:
      return "sum(" + path + ")";
    case 2:
      return "string-length(" + path + ")";
    case 3:
      return "normalize-space(" + path + ")";
    case 4:
      return "contains(" + path + ", " + Literal() + ")";
    case 5:
      // Starts below 1 and a NaN length try the edges: substring('abcd', -1, 2) covers positions
      // -1 and 0 and is empty.
      return "substring(" + path + ", " + std::to_string(Number(-1, 3)) +
             Pick({"", ", 2", ", 1.5", ", 0 div 0"}) + ")";
    case 6:
      // The second list is shorter: a becomes A, e becomes E, and i, o and u are removed.
      return "translate(" + path + ", 'aeiou', 'AE')";
    case 7:
      return path + " " + Pick({"=", "!=", "<", ">="}) + " " + Literal();
    case 8:
      return path + " " + Pick({"=", "!=", "<", "<=", ">"}) + " " + Path(depth + 1);
    case 9:
      return "number(" + path + ") " + Pick({"+", "-", "*", "div", "mod"}) + " " +
             std::to_string(Number(-2, 5));
    case 10:
      // The divisor is never 0, and fractions arise: 3 div 2 is 1.5, giving 1, 2 and 2 for floor,
      // ceiling and round.
      return Pick({"floor", "ceiling", "round"}) + "(count(" + path + ") div " +
             std::to_string(Number(1, 4)) + ")";
    case 11:
      return Pick({"name", "local-name", "namespace-uri"}) + "(" + path + ")";
    case 12:
      return "concat(" + path + ", '-', " + Literal() + ")";
    case 13:
      return Pick({"substring-before", "substring-after", "starts-with"}) + "(" + path + ", " + Literal() +
             ")";
    case 14:
      return "boolean(" + path + ")";
    case 15:
      // id() splits a string at white space into identifiers, but takes a node-set node by node,
      // so both forms are tried.
      return "count(id(" + Literal() + ")) + count(id(" + path + "))";
    case 16:
      return "lang(" + Pick({"'en'", "'fr'", "'EN-us'"}) + ")";
    case 17:
      return "count(" + path + ") = count(" + Path(depth + 1) + ")";
    case 18:
      return path + " = " + std::to_string(Number(0, 3));
    default:
      // No depth limit stops this recursion; it ends because only one draw in twenty comes here.
      return "not(" + path + ") or " + Scalar(depth + 1);
  }
}

std::string TXPathGenerator::Probe(const std::string& path) {
  // Parenthesized so that [1] and [last()] index the whole node-set, unions included. Two nodes a
  // and b with the texts x and y give 2|a|x|b|y, and an empty set gives 0||||.
  const std::string e = "(" + path + ")";
  return "concat(count(" + e + "), '|', name(" + e + "[1]), '|', string(" + e + "[1]), '|', name(" + e +
         "[last()]), '|', string(" + e + "[last()]))";
}

std::string TXPathGenerator::Next() {
  if (Number(0, 1) == 0) return Probe(Path(0));
  // string() brings numbers and booleans to text too, so both branches yield a string.
  return "string(" + Scalar(0) + ")";
}

}  // namespace XMLParserTest
