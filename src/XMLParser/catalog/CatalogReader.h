#pragma once

#include <string>

#include "XMLParser/catalog/CatalogFile.h"

namespace XMLParser {

// Reads the catalog file that the absolute URI names (a file: URI; no other
// scheme is fetched) into its entries, with this library's document parser,
// opening no DTD it names. An entry's URIs are resolved against its base
// (xml:base, else the file's URI); entries of other namespaces, entries
// missing an attribute they need and elements out of place are passed over.
// False, with problem saying why, for a catalog that cannot be read, does
// not parse or holds no catalog element.
bool ReadCatalogFile(const std::string& uri, TCatalogFile& catalog, std::string& problem);
// The same for catalog text already read, from the file that uri names.
bool ReadCatalogText(const std::string& text, const std::string& uri, TCatalogFile& catalog,
                     std::string& problem);

}  // namespace XMLParser
