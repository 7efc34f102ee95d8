/*
 * Builds the message for Exception and keeps its three parts in separate fields, so a handler need
 * not parse the text.
 */
#include "XMLParser/xpath/XPathError.h"

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

EXPathError::EXPathError(const std::string& expression, std::size_t position, const std::string& what)
    : Exception(Format("XPath expression \"%s\", position %d: %s.", expression, int(position), what)),
      Expression(expression),
      Position(position),
      What(what) {}

}  // namespace XMLParser
