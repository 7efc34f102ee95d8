#pragma once

#include <XMLParser/XMLParser.h>

#include <memory>

#include "cli/Command.h"

namespace xmlparser_cli {

// The catalogs of a run, as xmllint finds them: the --catalog FILEs, then
// (unless --no-catalogs) those that XML_CATALOG_FILES lists, separated by
// white space, or else /etc/xml/catalog when it exists. Nil when there are
// none. One set serves every document of the run, so each catalog is read
// once and a bad one is warned about once, on standard error.
std::shared_ptr<XMLParser::TXMLCatalog> ToolCatalogs(const TArguments& arguments);

}  // namespace xmlparser_cli
