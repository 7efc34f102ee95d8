#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>
#include <string>

namespace XMLParserTest {

// A document parsed from text, and XPath's answers on it written as text.
class TXPathFixture {
 public:
  explicit TXPathFixture(const std::string& text);

  XMLParser::TXMLDocument* Document() const { return Doc.get(); }
  // The first node the expression selects from the document.
  XMLParser::TXMLNode* Node(const std::string& expression) const;
  // The nodes selected from context (an expression evaluated from the
  // document), each as Label gives it, separated by blanks; for any other
  // value, its string.
  std::string Select(const std::string& context, const std::string& expression) const;
  // A node as "name:string-value", "@name=value", "text:...", "comment:...",
  // "pi(target):data" or "/".
  static std::string Label(const XMLParser::TXMLNode* node);

 private:
  std::unique_ptr<XMLParser::TXMLParser> Parser;
  std::unique_ptr<XMLParser::TXMLDocument> Doc;
};

}  // namespace XMLParserTest
