/*
 * Takes an expression from its text to a finished result. Compile parses the text once and keeps
 * it beside the tree, since errors found later still quote it. The Evaluate overloads pass null to
 * Run for whatever the caller left out, and Run makes a new evaluator for each call, then turns
 * its value into the public result type.
 */
#include "XMLParser/xpath/XPathExpression.h"

#include "XMLParser/xpath/XPathEvaluator.h"
#include "XMLParser/xpath/XPathSyntax.h"

namespace XMLParser {

TXPathExpression::TXPathExpression(std::string text, std::unique_ptr<TXPathExpr> tree)
    : Source(std::move(text)), Tree(std::move(tree)) {}
// The moves and the destructor are defined here because the header just declares TXPathExpr, and
// unique_ptr needs the complete type to delete it.
TXPathExpression::TXPathExpression(TXPathExpression&&) noexcept = default;
TXPathExpression& TXPathExpression::operator=(TXPathExpression&&) noexcept = default;
TXPathExpression::~TXPathExpression() = default;

TXPathExpression TXPathExpression::Compile(const std::string& text) {
  std::unique_ptr<TXPathExpr> tree = ParseXPath(text);
  return TXPathExpression(text, std::move(tree));
}

TXPathResult TXPathExpression::Evaluate(TXMLNode* contextNode) const {
  return Run(contextNode, nullptr, nullptr);
}

TXPathResult TXPathExpression::Evaluate(TXMLNode* contextNode, const TXPathVariables& variables) const {
  return Run(contextNode, &variables, nullptr);
}

TXPathResult TXPathExpression::Evaluate(TXMLNode* contextNode, const TXPathVariables& variables,
                                        const TXPathNamespaces& namespaces) const {
  return Run(contextNode, &variables, &namespaces);
}

TXPathResult TXPathExpression::Run(TXMLNode* contextNode, const TXPathVariables* variables,
                                   const TXPathNamespaces* namespaces) const {
  if (contextNode == nullptr) throw EXPathError(Source, 1, "a context node expected");
  std::string_view prefix;
  // A namespace declaration given as the context node is its namespace node.
  const bool declaration =
      contextNode->NodeType == ATTRIBUTE_NODE && IsNamespaceDeclaration(contextNode->Name, prefix);
  // A non-null second field marks a namespace node and names the element it belongs to; for other
  // nodes it stays null.
  const TXPathNode context{contextNode, declaration ? contextNode->ParentNode : nullptr};
  TXPathEvaluator evaluator(Source, context, variables, namespaces);
  TXPathValue value = evaluator.Evaluate(*Tree, TXPathContext{context, 1, 1});
  switch (value.Type) {
    case xrNumber:
      return TXPathResult(value.Number);
    case xrString:
      return TXPathResult(std::move(value.Text));
    case xrBoolean:
      return TXPathResult(value.Flag);
    default:
      break;
  }
  // A node-set is handed out as plain tree nodes: the owner is dropped, so a namespace node comes
  // back as its declaration attribute.
  std::vector<TXMLNode*> nodes;
  nodes.reserve(value.Nodes.size());
  for (const TXPathNode& node : value.Nodes) nodes.push_back(node.Node);
  return TXPathResult(std::move(nodes));
}

}  // namespace XMLParser
