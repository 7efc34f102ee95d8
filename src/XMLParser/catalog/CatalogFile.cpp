/*
 * Files catalog entries as a catalog is read and answers lookups from them. Exact entries go to
 * hash maps; prefix and suffix entries go to tries whose values are indexes into a parallel vector
 * of targets, so a trie hit becomes a string by indexing that vector. The Find methods do not look
 * at delegate entries; the caller asks for those catalogs through a separate call.
 */
#include "XMLParser/catalog/CatalogFile.h"

#include <algorithm>

namespace XMLParser {

namespace {

// Must be taken before the target is pushed, as it is the index that the next push_back will fill.
std::uint32_t NextIndex(const std::vector<std::string>& targets) {
  return static_cast<std::uint32_t>(targets.size());
}

void AddOnce(std::vector<std::string>& catalogs, const std::string& catalog) {
  if (std::find(catalogs.begin(), catalogs.end(), catalog) == catalogs.end()) catalogs.push_back(catalog);
}

}  // namespace

// The first entry of an identifier wins.
void TIdentifierEntries::AddExact(const std::string& identifier, const std::string& uri) {
  Exact.emplace(identifier, uri);
}

void TIdentifierEntries::AddRewrite(const std::string& prefix, const std::string& rewritePrefix) {
  Rewrites.Add(prefix, NextIndex(Targets));
  Targets.push_back(rewritePrefix);
}

void TIdentifierEntries::AddSuffix(const std::string& suffix, const std::string& uri) {
  Suffixes.Add(suffix, NextIndex(Targets));
  Targets.push_back(uri);
}

void TIdentifierEntries::AddDelegate(const std::string& prefix, const std::string& catalog) {
  DelegatePrefixes.Add(prefix, NextIndex(Targets));
  Targets.push_back(catalog);
}

bool TIdentifierEntries::Find(const std::string& identifier, std::string& uri) const {
  const auto exact = Exact.find(identifier);
  if (exact != Exact.end()) {
    uri = exact->second;
    return true;
  }
  std::uint32_t target = 0;
  std::size_t length = 0;
  if (Rewrites.Longest(identifier, target, length)) {
    uri = Targets[target] + identifier.substr(length);
    return true;
  }
  if (Suffixes.Longest(identifier, target, length)) {
    uri = Targets[target];
    return true;
  }
  return false;
}

std::vector<std::string> TIdentifierEntries::Delegates(const std::string& identifier) const {
  std::vector<std::string> catalogs;
  for (const std::uint32_t target : DelegatePrefixes.Matches(identifier)) AddOnce(catalogs, Targets[target]);
  return catalogs;
}

void TPublicEntries::AddExact(const std::string& publicId, const std::string& uri, bool preferPublic) {
  TExact& entry = Exact[publicId];
  // An empty string marks a slot not yet filled, so a URI already there is never replaced.
  if (entry.First.empty()) entry.First = uri;
  if (preferPublic && entry.FirstPreferringPublic.empty()) entry.FirstPreferringPublic = uri;
}

void TPublicEntries::AddDelegate(const std::string& prefix, const std::string& catalog, bool preferPublic) {
  DelegatePrefixes.Add(prefix, static_cast<std::uint32_t>(DelegateTargets.size()));
  DelegateTargets.push_back({catalog, preferPublic});
}

bool TPublicEntries::Find(const std::string& publicId, bool systemIdGiven, std::string& uri) const {
  const auto exact = Exact.find(publicId);
  if (exact == Exact.end()) return false;
  // An identifier known only from entries that prefer system identifiers has an empty second slot,
  // so the lookup reports false when a system identifier is given.
  uri = systemIdGiven ? exact->second.FirstPreferringPublic : exact->second.First;
  return !uri.empty();
}

std::vector<std::string> TPublicEntries::Delegates(const std::string& publicId, bool systemIdGiven) const {
  std::vector<std::string> catalogs;
  for (const std::uint32_t target : DelegatePrefixes.Matches(publicId)) {
    const TDelegate& delegate = DelegateTargets[target];
    if (!systemIdGiven || delegate.PreferPublic) AddOnce(catalogs, delegate.Catalog);
  }
  return catalogs;
}

}  // namespace XMLParser
