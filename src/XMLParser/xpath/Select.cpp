// The DOM's convenience queries, TXMLNode::selectNodes and
// selectSingleNode, declared with the node and defined here with the rest
// of XPath, so that the node tree does not depend on the query language.
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/xpath/XPathExpression.h"

namespace XMLParser {

std::vector<TXMLNode*> TXMLNode::selectNodes(const std::string& expression) {
  TXPathResult result = TXPathExpression::Compile(expression).Evaluate(this);
  if (!result.IsNodeSet()) throw EXPathError(expression, 1, "an expression of a node-set expected");
  return result.Nodes();
}

TXMLNode* TXMLNode::selectSingleNode(const std::string& expression) {
  const std::vector<TXMLNode*> nodes = selectNodes(expression);
  return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace XMLParser
