#pragma once

#include <string>

namespace XMLParser {

// The URI forms catalogs are written in. Only file: URIs and paths name
// anything this library opens; no other scheme is ever fetched.

// Whether text begins with a URI scheme ("file:", "http:", "urn:").
bool HasURIScheme(const std::string& text);

// The reference resolved against an absolute base URI, dot segments removed;
// a reference with a scheme of its own stands as it is.
std::string ResolveURIReference(const std::string& base, const std::string& reference);

// The absolute file: URI of a path (a relative one is taken from the
// working directory); characters a URI may not hold are %-escaped.
std::string PathToFileURI(const std::string& path);

// The path a file: URI (with an empty or "localhost" authority) or a plain
// path names, %-escapes decoded; empty for any other scheme or host.
std::string FileURIToPath(const std::string& uri);

// The catalog name as an absolute URI: a file: URI or another scheme as
// written, a path made a file: URI.
std::string CatalogNameToURI(const std::string& name);

// A system identifier or URI as catalogs compare them: every byte that a
// URI may not hold (controls, space, bytes above 127, and " < > \ ^ ` { | })
// %-escaped, existing escapes kept.
std::string NormalizeURI(const std::string& uri);

}  // namespace XMLParser
