/*
 * Gathers catalog file names from the command line and the environment into one ordered list and
 * turns that list into a shared catalog object.
 */
#include "cli/Catalogs.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "XMLParser/framework/SysUtils.h"

namespace xmlparser_cli {

namespace {

constexpr const char* SystemCatalog = "/etc/xml/catalog";

// Set but empty, XML_CATALOG_FILES names no catalog, as for xmllint.
std::vector<std::string> DefaultCatalogs() {
  std::vector<std::string> catalogs;
  const char* listed = std::getenv("XML_CATALOG_FILES");
  // Only an unset variable leads to the system catalog; an empty value falls through to the loop,
  // which reads no name.
  if (listed == nullptr) {
    if (XMLParser::FileExists(SystemCatalog)) catalogs.push_back(SystemCatalog);
    return catalogs;
  }
  std::istringstream names(listed);
  std::string name;
  while (names >> name) catalogs.push_back(name);
  return catalogs;
}

}  // namespace

std::shared_ptr<XMLParser::TXMLCatalog> ToolCatalogs(const TArguments& arguments) {
  std::vector<std::string> catalogs = arguments.Catalogs;
  if (!arguments.NoCatalogs) {
    const std::vector<std::string> defaults = DefaultCatalogs();
    catalogs.insert(catalogs.end(), defaults.begin(), defaults.end());
  }
  // Without names no object is made, so whoever uses the result must allow for null.
  if (catalogs.empty()) return nullptr;
  return std::make_shared<XMLParser::TXMLCatalog>(
      catalogs, [](const std::string&, const std::string& message) {
        // Captures nothing, so it stays valid after this function returns.
        std::fprintf(stderr, "xmlparser: warning: %s\n", message.c_str());
      });
}

}  // namespace xmlparser_cli
