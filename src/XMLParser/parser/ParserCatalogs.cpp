/*
 * Keeps the catalog names and the shared set built from them in step.
 */
#include "XMLParser/catalog/XMLCatalog.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

std::shared_ptr<TXMLCatalog> TXMLParser::GetCatalogSet() {
  if (Catalogs.empty()) return nullptr;
  // The set is reused until the list of names differs from its own.
  if (CatalogSet == nullptr || CatalogSet->Catalogs() != Catalogs) {
    CatalogSet = std::make_shared<TXMLCatalog>(Catalogs, OnCatalogWarning);
  }
  return CatalogSet;
}

void TXMLParser::SetCatalogSet(std::shared_ptr<TXMLCatalog> catalogs) {
  CatalogSet = std::move(catalogs);
  // A null set empties the list too.
  Catalogs = CatalogSet != nullptr ? CatalogSet->Catalogs() : std::vector<std::string>();
}

}  // namespace XMLParser
