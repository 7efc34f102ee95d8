#include "XMLParser/catalog/XMLCatalog.h"

#include <unordered_set>
#include <utility>

#include "XMLParser/catalog/CatalogFile.h"
#include "XMLParser/catalog/CatalogReader.h"
#include "XMLParser/catalog/PublicIdentifier.h"
#include "XMLParser/catalog/URIReference.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// What searching one catalog file gave: no match, a match, or a delegation
// that ends the search whether its catalogs match or not.
enum class TOutcome { NotFound, Found, Delegated };

// The name of a catalog for its warning: a file: URI as its path.
std::string CatalogNameOf(const std::string& uri) {
  const std::string path = FileURIToPath(uri);
  return path.empty() ? uri : path;
}

}  // namespace

// What a search looks for: an external identifier, or a URI; identifiers
// normalized.
struct TCatalogQuery {
  std::string PublicId;
  std::string SystemId;
  std::string URI;
  bool IsURI = false;

  std::string Key() const { return IsURI ? "u" + URI : "e" + PublicId + '\n' + SystemId; }
};

// One look-up through the catalogs. A catalog file is searched at most once
// for each query (a delegation asks a query of its own), so a loop of
// nextCatalog or delegate entries ends, and so does a chain that meets a
// catalog already searched, which can give nothing new.
class TCatalogSearch {
 public:
  explicit TCatalogSearch(const TXMLCatalog& catalogs) : Catalogs(catalogs) {}

  std::string Run(const TCatalogQuery& query) {
    std::string result;
    SearchList(Catalogs.URIs, query, result);
    return result;
  }

 private:
  TOutcome SearchList(const std::vector<std::string>& uris, const TCatalogQuery& query, std::string& result) {
    for (const std::string& uri : uris) {
      const TOutcome outcome = SearchFile(uri, query, result);
      if (outcome != TOutcome::NotFound) return outcome;
    }
    return TOutcome::NotFound;
  }

  TOutcome SearchFile(const std::string& uri, const TCatalogQuery& query, std::string& result) {
    if (!Visited[query.Key()].insert(uri).second) return TOutcome::NotFound;
    const TCatalogFile* file = Catalogs.Load(uri);
    if (file == nullptr) return TOutcome::NotFound;
    const TOutcome outcome =
        query.IsURI ? MatchURI(*file, query, result) : MatchExternal(*file, query, result);
    if (outcome != TOutcome::NotFound) return outcome;
    return SearchList(file->NextCatalogs, query, result);
  }

  // System identifiers first; public ones where no system identifier is
  // given or the entry prefers public identifiers.
  TOutcome MatchExternal(const TCatalogFile& file, const TCatalogQuery& query, std::string& result) {
    const bool systemIdGiven = !query.SystemId.empty();
    if (systemIdGiven) {
      if (file.System.Find(query.SystemId, result)) return TOutcome::Found;
      TCatalogQuery delegated;
      delegated.SystemId = query.SystemId;
      const std::vector<std::string> catalogs = file.System.Delegates(query.SystemId);
      if (!catalogs.empty()) return Delegate(catalogs, delegated, result);
    }
    if (!query.PublicId.empty()) {
      if (file.Public.Find(query.PublicId, systemIdGiven, result)) return TOutcome::Found;
      TCatalogQuery delegated;
      delegated.PublicId = query.PublicId;
      const std::vector<std::string> catalogs = file.Public.Delegates(query.PublicId, systemIdGiven);
      if (!catalogs.empty()) return Delegate(catalogs, delegated, result);
    }
    return TOutcome::NotFound;
  }

  TOutcome MatchURI(const TCatalogFile& file, const TCatalogQuery& query, std::string& result) {
    if (file.URI.Find(query.URI, result)) return TOutcome::Found;
    const std::vector<std::string> catalogs = file.URI.Delegates(query.URI);
    return catalogs.empty() ? TOutcome::NotFound : Delegate(catalogs, query, result);
  }

  TOutcome Delegate(const std::vector<std::string>& catalogs, const TCatalogQuery& query,
                    std::string& result) {
    return SearchList(catalogs, query, result) == TOutcome::Found ? TOutcome::Found : TOutcome::Delegated;
  }

  const TXMLCatalog& Catalogs;
  std::unordered_map<std::string, std::unordered_set<std::string>> Visited;
};

TXMLCatalog::TXMLCatalog(const std::vector<std::string>& catalogs, TCatalogWarningEvent onWarning)
    : Names(catalogs), OnWarning(std::move(onWarning)) {
  for (const std::string& name : Names) URIs.push_back(CatalogNameToURI(name));
}

TXMLCatalog::~TXMLCatalog() = default;

// The warnings of the files the search read are told once the lock is
// released, so that a handler may use the set.
std::string TXMLCatalog::Search(const TCatalogQuery& query) const {
  std::vector<std::pair<std::string, std::string>> warnings;
  std::string result;
  {
    std::lock_guard<std::mutex> guard(Lock);
    result = TCatalogSearch(*this).Run(query);
    warnings.swap(PendingWarnings);
  }
  if (OnWarning) {
    for (const auto& warning : warnings) OnWarning(warning.first, warning.second);
  }
  return result;
}

const TCatalogFile* TXMLCatalog::Load(const std::string& uri) const {
  const auto known = Loaded.find(uri);
  if (known != Loaded.end()) return known->second.get();
  auto file = std::make_unique<TCatalogFile>();
  std::string problem;
  if (!ReadCatalogFile(uri, *file, problem)) {
    const std::string name = CatalogNameOf(uri);
    PendingWarnings.emplace_back(name, Format("Catalog \"%s\" is skipped: %s", name, problem));
    file.reset();
  }
  return (Loaded[uri] = std::move(file)).get();
}

// A system identifier that is a publicid URN stands for a public identifier:
// the public one when none is given, and dropped when one is.
std::string TXMLCatalog::ResolveExternalID(const std::string& publicId, const std::string& systemId) const {
  TCatalogQuery query;
  query.PublicId = IsPublicIdURN(publicId) ? UnwrapPublicIdURN(publicId) : publicId;
  if (IsPublicIdURN(systemId)) {
    if (query.PublicId.empty()) query.PublicId = UnwrapPublicIdURN(systemId);
  } else {
    query.SystemId = NormalizeURI(systemId);
  }
  query.PublicId = NormalizePublicId(query.PublicId);
  if (query.PublicId.empty() && query.SystemId.empty()) return std::string();
  return Search(query);
}

std::string TXMLCatalog::ResolveURI(const std::string& uri) const {
  if (IsPublicIdURN(uri)) return ResolveExternalID(uri, std::string());
  TCatalogQuery query;
  query.IsURI = true;
  query.URI = NormalizeURI(uri);
  if (query.URI.empty()) return std::string();
  return Search(query);
}

std::string TXMLCatalog::ResolveFile(const std::string& publicId, const std::string& systemId) const {
  std::string uri = ResolveExternalID(publicId, systemId);
  if (uri.empty() && !systemId.empty()) uri = ResolveURI(systemId);
  const std::string path = uri.empty() ? std::string() : FileURIToPath(uri);
  return !path.empty() && FileExists(path) ? path : std::string();
}

}  // namespace XMLParser
