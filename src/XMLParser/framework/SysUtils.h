#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace XMLParser {

namespace detail {
template <typename T, typename = void>
struct HasCString : std::false_type {};
template <typename T>
struct HasCString<T, std::void_t<decltype(std::declval<const T&>().c_str())>> : std::true_type {};

// Strings, and string-like classes with a c_str() (node names), go in as
// their characters.
template <typename T>
decltype(auto) FormatArg(const T& value) {
  if constexpr (HasCString<T>::value) {
    return value.c_str();
  } else {
    return value;
  }
}
std::string FormatV(const char* format, ...);
}  // namespace detail

// printf-style formatting; std::string arguments may be passed for %s.
template <typename... Args>
std::string Format(const char* format, const Args&... args) {
  return detail::FormatV(format, detail::FormatArg(args)...);
}

inline char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
inline char LowCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII letters compared without case; other bytes exactly.
bool SameTextChars(const char* a, const char* b, std::size_t count);
inline bool SameText(const std::string& a, const std::string& b) {
  // Names that differ mostly differ in their last character (a1, a2...).
  return a.size() == b.size() && (a.empty() || UpCase(a.back()) == UpCase(b.back())) &&
         SameTextChars(a.data(), b.data(), a.size());
}
// The same against a literal, without building a string of it.
inline bool SameText(const std::string& a, const char* b) {
  const std::size_t size = std::strlen(b);
  return a.size() == size && SameTextChars(a.data(), b, size);
}

// Trimming removes characters up to and including the blank (codes 0..32).
std::string Trim(const std::string& s);

std::string IntToStr(long long value);
// Decimal (optionally signed) or, with a leading '$' or "0x", hexadecimal;
// raises EConvertError for anything else or on overflow of 32 bits.
int StrToInt(const std::string& s);
bool TryStrToInt(std::string_view s, int& value);

// Whether the name leads to a regular file: directories, devices, FIFOs and
// sockets count as missing.
bool FileExists(const std::string& fileName);
// The directory part of a path: what stands before its last '/' ("/" for a
// file in the root), empty for a bare file name.
std::string ExtractFileDir(const std::string& fileName);

// Hash and equality that ignore the case of ASCII letters, for look-up tables
// keyed by names compared that way.
struct CaseInsensitiveHash {
  std::size_t operator()(std::string_view s) const noexcept;
};
struct CaseInsensitiveEqual {
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return a.size() == b.size() && SameTextChars(a.data(), b.data(), a.size());
  }
};

}  // namespace XMLParser
