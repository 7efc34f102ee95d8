#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "XMLParser/catalog/PrefixTable.h"

namespace XMLParser {

// The entries of one kind of identifier (system identifiers or URIs) in a
// catalog file: exact matches, rewritten prefixes, suffixes and delegated
// prefixes. Identifiers are compared normalized (NormalizeURI); targets are
// absolute URIs.
class TIdentifierEntries {
 public:
  void AddExact(const std::string& identifier, const std::string& uri);
  void AddRewrite(const std::string& prefix, const std::string& rewritePrefix);
  void AddSuffix(const std::string& suffix, const std::string& uri);
  void AddDelegate(const std::string& prefix, const std::string& catalog);

  // The URI of the first exact entry, else of the longest rewritten prefix
  // (the rest of the identifier appended), else of the longest suffix.
  bool Find(const std::string& identifier, std::string& uri) const;
  // The catalogs of the delegate entries whose prefix begins identifier,
  // the longest prefix first, each catalog once.
  std::vector<std::string> Delegates(const std::string& identifier) const;

 private:
  std::unordered_map<std::string, std::string> Exact;
  TPrefixTable Rewrites{TPrefixTable::Prefixes};
  TPrefixTable Suffixes{TPrefixTable::Suffixes};
  TPrefixTable DelegatePrefixes{TPrefixTable::Prefixes};
  // What the tables' values index: rewrite prefixes, URIs and catalogs.
  std::vector<std::string> Targets;
};

// The entries of public identifiers: each carries the prefer setting in
// force where it stands, since an entry that prefers system identifiers is
// passed over when a system identifier is given.
class TPublicEntries {
 public:
  void AddExact(const std::string& publicId, const std::string& uri, bool preferPublic);
  void AddDelegate(const std::string& prefix, const std::string& catalog, bool preferPublic);

  bool Find(const std::string& publicId, bool systemIdGiven, std::string& uri) const;
  std::vector<std::string> Delegates(const std::string& publicId, bool systemIdGiven) const;

 private:
  // The first entry of an identifier, and the first that prefers public
  // identifiers (the one that counts when a system identifier is given).
  struct TExact {
    std::string First;
    std::string FirstPreferringPublic;
  };
  std::unordered_map<std::string, TExact> Exact;
  TPrefixTable DelegatePrefixes{TPrefixTable::Prefixes};
  struct TDelegate {
    std::string Catalog;
    bool PreferPublic;
  };
  std::vector<TDelegate> DelegateTargets;
};

// A catalog file read into its entries, its groups flattened in document
// order.
struct TCatalogFile {
  TPublicEntries Public;
  TIdentifierEntries System;
  TIdentifierEntries URI;
  std::vector<std::string> NextCatalogs;  // absolute URIs, in document order
};

}  // namespace XMLParser
