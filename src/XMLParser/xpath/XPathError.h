#pragma once

#include <cstddef>
#include <string>

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

// A fault of an XPath expression: raised by TXPathExpression::Compile where
// the text alone shows it (syntax, unknown function, wrong number of
// arguments), by evaluation otherwise (unbound variable or prefix, a value
// that is no node-set where one is needed).
class EXPathError : public Exception {
 public:
  // what: what was expected or went wrong, as "']' expected"; position
  // counts the characters of expression from 1.
  EXPathError(const std::string& expression, std::size_t position, const std::string& what);

  std::string Expression;
  std::size_t Position;
  std::string What;
};

}  // namespace XMLParser
