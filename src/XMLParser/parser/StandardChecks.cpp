// What XML 1.0 forbids and only StandardXML refuses; the lenient mode keeps
// such text as it stands.
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

void TXMLParser::RefuseControlCharacters(std::string_view text) const {
  if (!StandardXML) return;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 && code != '\t' && code != '\n' && code != '\r')
      Error(Format("Character code %d is not allowed in an XML document.", static_cast<int>(code)));
  }
}

void TXMLParser::CheckText(std::string_view text) const {
  RefuseControlCharacters(text);
  if (StandardXML && text.find("]]>") != std::string_view::npos)
    Error("The sequence \"]]>\" is not allowed in text.");
}

}  // namespace XMLParser
