#pragma once

#include <memory>
#include <string>

#include "XMLParser/framework/Object.h"
#include "XMLParser/xpath/XPathError.h"
#include "XMLParser/xpath/XPathResult.h"

namespace XMLParser {

class TXMLNode;
struct TXPathExpr;

// An XPath 1.0 expression, compiled once and evaluated any number of times.
// Evaluation only reads the compiled form, so one expression may be
// evaluated on several threads at once (each on a tree no thread changes
// meanwhile).
class TXPathExpression : public TObject {
 public:
  // Raises EXPathError for a syntax error, an unknown function or a wrong
  // number of arguments.
  static TXPathExpression Compile(const std::string& text);

  TXPathExpression(TXPathExpression&&) noexcept;
  TXPathExpression& operator=(TXPathExpression&&) noexcept;
  ~TXPathExpression() override;

  // The value with contextNode as the context node (position and size 1).
  // Prefixes in the expression are looked up in namespaces first, then in
  // the declarations in scope at the context node (for the document: at
  // its document element). Raises EXPathError for a variable or a prefix
  // that nothing binds, and where a node-set is needed and another value
  // given.
  TXPathResult Evaluate(TXMLNode* contextNode) const;
  TXPathResult Evaluate(TXMLNode* contextNode, const TXPathVariables& variables) const;
  TXPathResult Evaluate(TXMLNode* contextNode, const TXPathVariables& variables,
                        const TXPathNamespaces& namespaces) const;

  const std::string& Text() const { return Source; }

 private:
  TXPathExpression(std::string text, std::unique_ptr<TXPathExpr> tree);
  TXPathResult Run(TXMLNode* contextNode, const TXPathVariables* variables,
                   const TXPathNamespaces* namespaces) const;

  std::string Source;
  std::unique_ptr<TXPathExpr> Tree;
};

}  // namespace XMLParser
