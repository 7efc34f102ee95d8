#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace XMLParser {

class TXMLNode;

// The four types of XPath values.
enum TXPathResultType : std::uint8_t { xrNodeSet, xrNumber, xrString, xrBoolean };

// The value of an XPath expression. A node-set holds the tree's own nodes
// (never copies) in document order: an XPath text node is the first of the
// adjacent text and CDATA nodes it stands for, a namespace node the
// attribute that declares it. The As... operations convert as XPath's
// string(), number() and boolean() do.
class TXPathResult {
 public:
  // An empty node-set.
  TXPathResult() = default;
  explicit TXPathResult(std::vector<TXMLNode*> nodes) : Nodes_(std::move(nodes)) {}
  explicit TXPathResult(double number) : Type(xrNumber), Number(number) {}
  explicit TXPathResult(std::string text) : Type(xrString), Text(std::move(text)) {}
  explicit TXPathResult(const char* text) : TXPathResult(std::string(text)) {}
  explicit TXPathResult(bool flag) : Type(xrBoolean), Flag(flag) {}

  TXPathResultType ResultType() const { return Type; }
  bool IsNodeSet() const { return Type == xrNodeSet; }
  // The nodes of a node-set; empty for the other types.
  const std::vector<TXMLNode*>& Nodes() const { return Nodes_; }
  double AsNumber() const;
  std::string AsString() const;
  bool AsBoolean() const;

 private:
  TXPathResultType Type = xrNodeSet;
  std::vector<TXMLNode*> Nodes_;
  double Number = 0;
  std::string Text;
  bool Flag = false;
};

// Values of the variables an expression refers to ($name, $p:name), by
// their names as written.
using TXPathVariables = std::map<std::string, TXPathResult>;
// Namespace URIs of the prefixes an expression uses, by prefix.
using TXPathNamespaces = std::map<std::string, std::string>;

// XPath's conversions between numbers and strings: "NaN", "Infinity",
// integers without a decimal point, others in the fewest decimal digits
// that read back as the same number; and the Number production with white
// space around it, NaN for anything else.
std::string XPathNumberToString(double number);
double XPathStringToNumber(std::string_view text);

}  // namespace XMLParser
