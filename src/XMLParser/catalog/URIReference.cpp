/*
 * Splits, resolves, escapes and converts URIs as plain text, without touching the files they name.
 * Resolution splits both the reference and its base into parts, picks or merges the parts, cleans
 * the path of dot segments and joins the result again. The conversions between paths and file URIs
 * are built on the same splitting and on a pair of escaping and decoding helpers.
 */
#include "XMLParser/catalog/URIReference.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace XMLParser {

namespace {

// The five parts of a URI reference (RFC 3986, appendix B); absent parts
// are marked, since an empty query differs from none.
struct TURIParts {
  std::string Scheme, Authority, Path, Query, Fragment;
  bool HasScheme = false, HasAuthority = false, HasQuery = false, HasFragment = false;
};

TURIParts SplitURI(const std::string& text) {
  TURIParts parts;
  std::size_t at = 0;
  if (HasURIScheme(text)) {
    const std::size_t colon = text.find(':');
    parts.Scheme = text.substr(0, colon);
    parts.HasScheme = true;
    at = colon + 1;
  }
  if (text.compare(at, 2, "//") == 0) {
    const std::size_t end = text.find_first_of("/?#", at + 2);
    parts.Authority = text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
    parts.HasAuthority = true;
    at = end == std::string::npos ? text.size() : end;
  }
  // find_first_of gives npos when neither character is left, and min turns that into the end of
  // the text.
  const std::size_t pathEnd = std::min(text.find_first_of("?#", at), text.size());
  parts.Path = text.substr(at, pathEnd - at);
  at = pathEnd;
  if (at < text.size() && text[at] == '?') {
    const std::size_t end = std::min(text.find('#', at), text.size());
    parts.Query = text.substr(at + 1, end - at - 1);
    parts.HasQuery = true;
    at = end;
  }
  if (at < text.size()) {
    parts.Fragment = text.substr(at + 1);
    parts.HasFragment = true;
  }
  return parts;
}

std::string JoinURI(const TURIParts& parts) {
  std::string text;
  if (parts.HasScheme) text += parts.Scheme + ':';
  if (parts.HasAuthority) text += "//" + parts.Authority;
  text += parts.Path;
  if (parts.HasQuery) text += '?' + parts.Query;
  if (parts.HasFragment) text += '#' + parts.Fragment;
  return text;
}

// RFC 3986, 5.2.4, one segment at a time.
std::string RemoveDotSegments(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t at = 0;
  const bool absolute = !path.empty() && path[0] == '/';
  if (absolute) at = 1;
  bool endsInDirectory = false;
  // The bound is inclusive so that a trailing slash yields a last empty segment: "/a/" gives "a"
  // and "", which join to "/a/" again.
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    const std::string segment = path.substr(at, end - at);
    endsInDirectory = segment == "." || segment == "..";
    if (segment == "..") {
      // A ".." with nothing left to remove is dropped, so a path cannot climb above its start.
      if (!segments.empty()) segments.pop_back();
    } else if (segment != ".") {
      segments.push_back(segment);
    }
    at = end + 1;
  }
  std::string result = absolute ? "/" : "";
  for (std::size_t i = 0; i < segments.size(); ++i) result += (i > 0 ? "/" : "") + segments[i];
  // A final dot segment names a directory, so the slash is put back: "/a/b/../c/." becomes
  // "/a/c/". With no segments left the result is already "/" or empty.
  if (endsInDirectory && !segments.empty()) result += '/';
  return result;
}

// RFC 3986, 5.2.3.
std::string MergePaths(const TURIParts& base, const std::string& reference) {
  if (base.HasAuthority && base.Path.empty()) return '/' + reference;
  // Everything after the base's last slash is replaced: "/a/b.xml" with "c.dtd" gives "/a/c.dtd".
  const std::size_t slash = base.Path.rfind('/');
  return slash == std::string::npos ? reference : base.Path.substr(0, slash + 1) + reference;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string DecodePercentEscapes(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two hex digits after the '%'; anything else is copied unchanged. "%20" gives
    // 2 * 16 + 0 = 32, a space.
    const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// '%' passes this test, so escapes already in the text survive unless the caller lists '%' in
// also.
bool MayStandInURI(unsigned char c) { return c > 32 && c < 127 && std::strchr("\"<>\\^`{|}", c) == nullptr; }

// The text with every byte that may not stand in a URI, and every one of
// also, written as a %-escape.
std::string EscapeBytes(const std::string& text, const char* also) {
  static const char hex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // The range test has to come first: strchr would find a null byte as the terminator of also.
    if (MayStandInURI(byte) && std::strchr(also, c) == nullptr) {
      escaped += c;
    } else {
      escaped += '%';
      // The high four bits give the first digit and the low four the second, so a space (32) is
      // written as "%20".
      escaped += hex[byte >> 4];
      escaped += hex[byte & 15];
    }
  }
  return escaped;
}

std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  // Each failure of getcwd, whatever its cause, doubles the buffer; the size limit is what ends
  // the loop when the directory cannot be had at all.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (buffer.size() > (1u << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

bool HasURIScheme(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ':') return true;
    // A character such as '/' before the first colon rules out a scheme, so "a/b:c" counts as a
    // relative path.
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

std::string ResolveURIReference(const std::string& base, const std::string& reference) {
  const TURIParts ref = SplitURI(reference);
  if (ref.HasScheme) return reference;
  const TURIParts baseParts = SplitURI(base);
  // Starting from the reference keeps its own fragment, and the base's fragment is never taken
  // over.
  TURIParts target = ref;
  target.Scheme = baseParts.Scheme;
  target.HasScheme = baseParts.HasScheme;
  if (ref.HasAuthority) {
    target.Path = RemoveDotSegments(ref.Path);
  } else {
    target.Authority = baseParts.Authority;
    target.HasAuthority = baseParts.HasAuthority;
    if (ref.Path.empty()) {
      target.Path = baseParts.Path;
      // The base's query is inherited only when the reference has neither path nor query; an empty
      // query, as in "?", counts as one and replaces it.
      if (!ref.HasQuery) {
        target.Query = baseParts.Query;
        target.HasQuery = baseParts.HasQuery;
      }
    } else {
      target.Path = RemoveDotSegments(ref.Path[0] == '/' ? ref.Path : MergePaths(baseParts, ref.Path));
    }
  }
  return JoinURI(target);
}

// Nothing extra is escaped, so '%' stays and a normalized URI normalizes to itself; "a b" and
// "a%20b" come out the same.
std::string NormalizeURI(const std::string& uri) { return EscapeBytes(uri, ""); }

// '%', '?' and '#' are characters of a file name, not URI syntax.
std::string PathToFileURI(const std::string& path) {
  const std::string absolute = !path.empty() && path[0] == '/' ? path : WorkingDirectory() + '/' + path;
  return "file://" + EscapeBytes(absolute, "%?#");
}

std::string FileURIToPath(const std::string& uri) {
  // Text without a scheme is taken as a path already and is not decoded, so a '%' in it stays.
  if (!HasURIScheme(uri)) return uri;
  const TURIParts parts = SplitURI(uri);
  if (parts.Scheme.size() != 4 || strncasecmp(parts.Scheme.c_str(), "file", 4) != 0) return std::string();
  // Only an empty host or localhost means a local file; another host gives an empty path, which
  // ReadCatalogFile reports as a problem. A query or fragment is ignored.
  if (parts.HasAuthority && !parts.Authority.empty() &&
      strcasecmp(parts.Authority.c_str(), "localhost") != 0) {
    return std::string();
  }
  return DecodePercentEscapes(parts.Path);
}

std::string CatalogNameToURI(const std::string& name) {
  return HasURIScheme(name) ? name : PathToFileURI(name);
}

}  // namespace XMLParser
