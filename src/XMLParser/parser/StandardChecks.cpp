// What XML 1.0 forbids and only StandardXML refuses; the lenient mode keeps
// such text as it stands.
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

void TXMLParser::CheckText(std::string_view text) const {
  RefuseControlCharacters(text);
  if (StandardXML && text.find("]]>") != std::string_view::npos)
    Error("The sequence \"]]>\" is not allowed in text.");
}

}  // namespace XMLParser
