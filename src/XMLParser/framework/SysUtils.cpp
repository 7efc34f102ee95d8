#include "XMLParser/framework/SysUtils.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/WordCompare.h"

namespace XMLParser {

namespace detail {

// Two passes: measure, then format into a buffer of the exact size.
std::string FormatV(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measureArgs;
  va_copy(measureArgs, args);
  const int length = std::vsnprintf(nullptr, 0, format, measureArgs);
  va_end(measureArgs);
  if (length < 0) {
    va_end(args);
    throw EConvertError(std::string("Format '") + format + "' invalid or incompatible with argument");
  }
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace detail

// Equal bytes are the common case; only where they differ the folded
// letters are compared.
bool SameTextChars(const char* a, const char* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (a[i] != b[i] && UpCase(a[i]) != UpCase(b[i])) return false;
  }
  return true;
}

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::size_t FirstNonBlank(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i;
}

std::size_t EndOfNonBlank(const std::string& s) {
  std::size_t i = s.size();
  while (i > 0 && IsBlank(s[i - 1])) --i;
  return i;
}

}  // namespace

std::string Trim(const std::string& s) {
  const std::size_t first = FirstNonBlank(s);
  return first == s.size() ? std::string() : s.substr(first, EndOfNonBlank(s) - first);
}

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

int DigitValue(char c, int base) {
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Length of the hexadecimal prefix at pos ('$', "0x" or "0X"), 0 if none.
std::size_t HexPrefixLength(std::string_view s, std::size_t pos) {
  if (pos < s.size() && s[pos] == '$') return 1;
  if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) return 2;
  return 0;
}

}  // namespace

bool TryStrToInt(std::string_view s, int& value) {
  std::size_t pos = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++pos;
  const std::size_t prefix = HexPrefixLength(s, pos);
  const int base = prefix > 0 ? 16 : 10;
  pos += prefix;
  if (pos == s.size()) return false;
  // Accumulate the magnitude; the limit allows the one extra negative value.
  const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (; pos < s.size(); ++pos) {
    const int digit = DigitValue(s[pos], base);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return false;
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

int StrToInt(const std::string& s) {
  int value = 0;
  if (!TryStrToInt(s, value)) throw EConvertError(Format("'%s' is not a valid integer value", s));
  return value;
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
  return ::stat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ExtractFileDir(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : fileName.substr(0, slash);
}

// Eight bytes at a time, each with its 0x20 bit set, so that names equal
// under SameText (which ignores only the case of ASCII letters) hash alike;
// the other bytes that this folds together only share a hash. The final mix
// spreads every byte over the low bits that tables index by.
std::size_t CaseInsensitiveHash::operator()(std::string_view s) const noexcept {
  constexpr std::uint64_t Fold = 0x2020202020202020ull;
  constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = s.size() * Multiplier;
  std::size_t at = 0;
  for (; at + 8 <= s.size(); at += 8) {
    hash = (hash ^ (LoadWord<std::uint64_t>(s.data() + at) | Fold)) * Multiplier;
    hash ^= hash >> 32;
  }
  if (at < s.size()) {
    std::uint64_t tail = 0;
    std::memcpy(&tail, s.data() + at, s.size() - at);
    hash = (hash ^ (tail | Fold)) * Multiplier;
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

}  // namespace XMLParser
