#include "XMLParser/package/Register.h"

#include "XMLParser/package/PackageResources.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

const TComponentClassInfo& XMLParserClassInfo() {
  // StandardXML and ValidateDocument declare no default: always stored.
  // ResolveExternals is stored only when switched off, PreserveWhiteSpace,
  // DecodeText and Namespaces only when switched on, Catalogs only when it
  // lists any.
  static const TComponentClassInfo info = MakeComponentClass<TXMLParser>(
      "TXMLParser",
      {BooleanProperty("StandardXML", &TXMLParser::StandardXML),
       BooleanProperty("ValidateDocument", &TXMLParser::ValidateDocument),
       BooleanProperty("ResolveExternals", &TXMLParser::ResolveExternals, true),
       BooleanProperty("PreserveWhiteSpace", &TXMLParser::PreserveWhiteSpace, false),
       BooleanProperty("DecodeText", &TXMLParser::DecodeText, false),
       BooleanProperty("Namespaces", &TXMLParser::Namespaces, false),
       EventProperty("OnFileNotFound", &TXMLParser::OnFileNotFound),
       StringsProperty("Catalogs", &TXMLParser::Catalogs),
       EventProperty("OnCatalogWarning", &TXMLParser::OnCatalogWarning)},
      "TXMLPARSER", &PackageResources());
  return info;
}

void Register() { RegisterComponents("XMLparser", {&XMLParserClassInfo()}); }

}  // namespace XMLParser
