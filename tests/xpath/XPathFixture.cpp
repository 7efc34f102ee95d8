/*
 * Parses a text once, then evaluates XPath expressions on the document and turns the answers into
 * text that a test can compare as one string.
 */
#include "xpath/XPathFixture.h"

#include "support/ParseText.h"

namespace XMLParserTest {

using namespace XMLParser;

// Parser is declared before Doc, so it exists when Doc's initializer uses it and is destroyed
// after it.
TXPathFixture::TXPathFixture(const std::string& text)
    : Parser(std::make_unique<TXMLParser>(nullptr)), Doc(ParseOwned(*Parser, text)) {}

TXMLNode* TXPathFixture::Node(const std::string& expression) const {
  return Doc->selectSingleNode(expression);
}

std::string TXPathFixture::Label(const TXMLNode* node) {
  const TXPathResult value = TXPathExpression::Compile("string(.)").Evaluate(const_cast<TXMLNode*>(node));
  switch (node->NodeType) {
    case ELEMENT_NODE:
      return node->Name + ":" + value.AsString();
    case ATTRIBUTE_NODE:
      return "@" + node->Name + "=" + node->Value;
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
      return "text:" + value.AsString();
    case COMMENT_NODE:
      return "comment:" + node->Value;
    case PROCESSING_INSTRUCTION_NODE:
      return "pi(" + node->Name + "):" + node->Value;
    default:
      return "/";
  }
}

std::string TXPathFixture::Select(const std::string& context, const std::string& expression) const {
  TXMLNode* from = context.empty() ? Doc.get() : Node(context);
  // A context that selects nothing gives a readable answer, so a failed comparison shows the
  // cause.
  if (from == nullptr) return "no context " + context;
  const TXPathResult result = TXPathExpression::Compile(expression).Evaluate(from);
  // Numbers, strings and booleans have no nodes to label, so they leave here.
  if (!result.IsNodeSet()) return result.AsString();
  std::string labels;
  for (const TXMLNode* node : result.Nodes()) {
    if (!labels.empty()) labels += ' ';
    labels += Label(node);
  }
  return labels;
}

}  // namespace XMLParserTest
