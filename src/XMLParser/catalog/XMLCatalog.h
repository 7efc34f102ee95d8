#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace XMLParser {

struct TCatalogFile;
struct TCatalogQuery;

// Told once per catalog set of each catalog file that cannot be read or
// does not parse (the set goes on without it): Catalog names the file as
// listed (a path for a file: URI), Message says what was wrong, beginning
// with "Catalog \"Catalog\" is skipped: ".
using TCatalogWarningEvent = std::function<void(const std::string& Catalog, const std::string& Message)>;

// A set of XML catalogs (OASIS XML Catalogs 1.1): maps public identifiers,
// system identifiers and URIs to the URIs of local copies, through the
// entries public, system, rewriteSystem, systemSuffix, delegatePublic,
// delegateSystem, uri, rewriteURI, uriSuffix, delegateURI, nextCatalog and
// group, with prefer and xml:base.
//
// Each catalog file is read once, when a look-up first needs it, with this
// library's parser; a look-up costs time in the length of the identifier
// for each catalog file it searches, never a scan of the entries. Catalogs
// that a nextCatalog or delegate chain reaches again are not searched again,
// so a loop of catalogs ends. Only file: URIs and paths are read; no other
// scheme is ever fetched. Safe to share between threads.
class TXMLCatalog {
 public:
  // catalogs: file names (relative ones from the working directory) or
  // file: URIs, searched in this order.
  explicit TXMLCatalog(const std::vector<std::string>& catalogs, TCatalogWarningEvent onWarning = {});
  ~TXMLCatalog();
  TXMLCatalog(const TXMLCatalog&) = delete;
  TXMLCatalog& operator=(const TXMLCatalog&) = delete;

  // The list the set was made from, as given.
  const std::vector<std::string>& Catalogs() const { return Names; }

  // The URI the catalogs map an external identifier to (either may be
  // empty), or empty. Public identifiers are compared with their white
  // space collapsed, system identifiers %-escaped where a URI may not hold
  // a byte; "urn:publicid:" URNs are unwrapped into public identifiers.
  std::string ResolveExternalID(const std::string& publicId, const std::string& systemId) const;
  // The URI the catalogs' uri entries map a URI to, or empty.
  std::string ResolveURI(const std::string& uri) const;
  // The local file the catalogs map a declaration's literals to: the
  // external identifier's URI, else the system literal's as a URI, when it
  // is a file: URI or path of a file that exists; else empty.
  std::string ResolveFile(const std::string& publicId, const std::string& systemId) const;

 private:
  friend class TCatalogSearch;
  std::string Search(const TCatalogQuery& query) const;
  // The catalog file at the absolute URI, read on first use; nil for one
  // that could not be read (warned about then, once). Called under Lock.
  const TCatalogFile* Load(const std::string& uri) const;

  std::vector<std::string> Names;
  std::vector<std::string> URIs;  // Names as absolute URIs
  TCatalogWarningEvent OnWarning;
  mutable std::mutex Lock;
  mutable std::unordered_map<std::string, std::unique_ptr<TCatalogFile>> Loaded;
  // Warnings of files read under Lock, told once it is released.
  mutable std::vector<std::pair<std::string, std::string>> PendingWarnings;
};

}  // namespace XMLParser
