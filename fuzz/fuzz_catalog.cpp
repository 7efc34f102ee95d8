// libFuzzer target: XML catalog text. The input is read as a catalog file
// at file:///catalogs/catalog.xml, and its entries are asked for the input
// itself and for the identifiers of the seeds, as a public identifier, a
// system identifier and a URI; the URI helpers take the input too. Reading
// and looking up never raise: a catalog that cannot be read is a problem
// reported, not an exception.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "XMLParser/catalog/CatalogReader.h"
#include "XMLParser/catalog/PublicIdentifier.h"
#include "XMLParser/catalog/URIReference.h"

using namespace XMLParser;

namespace {

void LookUp(const TCatalogFile& catalog, const std::string& identifier) {
  std::string uri;
  const std::string publicId =
      NormalizePublicId(IsPublicIdURN(identifier) ? UnwrapPublicIdURN(identifier) : identifier);
  catalog.Public.Find(publicId, false, uri);
  catalog.Public.Find(publicId, true, uri);
  catalog.Public.Delegates(publicId, false);
  const std::string normalized = NormalizeURI(identifier);
  catalog.System.Find(normalized, uri);
  catalog.System.Delegates(normalized);
  catalog.URI.Find(normalized, uri);
  catalog.URI.Delegates(normalized);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string base = "file:///catalogs/catalog.xml";
  TCatalogFile catalog;
  std::string problem;
  const bool read = ReadCatalogText(text, base, catalog, problem);
  if (read != problem.empty()) FuzzSupport::fail("a catalog is read exactly when no problem is reported");
  for (const std::string& identifier :
       {text, std::string("-//A//DTD X//EN"), std::string("http://example.org/x/y.dtd"),
        std::string("urn:publicid:-:A:DTD+X:EN")}) {
    LookUp(catalog, identifier);
  }
  const std::string resolved = ResolveURIReference(base, text);
  FileURIToPath(resolved);
  CatalogNameToURI(resolved);
  return 0;
}
