/*
 * Converts an XPath value to a string, number or boolean by switching on its stored type; a
 * node-set becomes a number by way of the string of its first node, so an empty one goes through
 * the empty string.
 */
#include "XMLParser/xpath/XPathResult.h"

#include <limits>

#include "XMLParser/xpath/XPathNodes.h"

namespace XMLParser {

std::string TXPathResult::AsString() const {
  switch (Type) {
    case xrNodeSet:
      // A namespace node's value is its declaration's: either serves.
      return Nodes_.empty() ? std::string() : StringValue(TXPathNode{Nodes_.front(), nullptr});
    case xrNumber:
      return XPathNumberToString(Number);
    case xrString:
      return Text;
    default:
      return Flag ? "true" : "false";
  }
}

double TXPathResult::AsNumber() const {
  switch (Type) {
    case xrNumber:
      return Number;
    case xrBoolean:
      return Flag ? 1 : 0;
    default:
      return XPathStringToNumber(AsString());
  }
}

bool TXPathResult::AsBoolean() const {
  switch (Type) {
    case xrNodeSet:
      return !Nodes_.empty();
    case xrNumber:
      // NaN is unequal to itself, so the second test makes it false, as zero is.
      return Number != 0 && Number == Number;
    case xrString:
      return !Text.empty();
    default:
      return Flag;
  }
}

}  // namespace XMLParser
