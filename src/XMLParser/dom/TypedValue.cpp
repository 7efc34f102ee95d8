/*
 * Converts between text and bool, integer or floating-point values. Parsing trims the ends, picks
 * a branch by type at compile time, checks the spelling by hand where from_chars is too strict or
 * too lax, and stores the value only on success. Formatting goes through to_chars, except for the
 * words used for bool, infinities and NaN, which the parser accepts in turn.
 */
#include "XMLParser/dom/TypedValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "XMLParser/dom/CharClasses.h"

namespace XMLParser {

namespace {

// Without the white space that XML Schema's whitespace facet collapses.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && HasClass(text.front(), CharClass::White)) text.remove_prefix(1);
  while (!text.empty() && HasClass(text.back(), CharClass::White)) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives the index of the first non-digit from i on, or the text's size; a result equal to i means
// there was no digit.
std::size_t Digits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// from_chars over the whole text, which must be a number it reads.
template <class T, class... Format>
bool ReadWhole(std::string_view text, T& value, Format... format) {
  // Read into a local, because from_chars succeeds on a prefix: "12x" yields 12 and stops at the
  // x, and value must stay unchanged then. A number out of range, such as 300 for unsigned char,
  // comes back as an error.
  T read{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read, format...);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = read;
  return true;
}

template <class T>
bool ParseInteger(std::string_view text, T& value) {
  // from_chars takes neither a '+' nor, for unsigned types, a '-'.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // After a '+' a digit must follow; otherwise "+-5" would lose its '+' and be read as -5.
  if (text.empty() || (!IsDigit(text.front()) && (plus || text.front() != '-'))) return false;
  if constexpr (std::is_unsigned_v<T>) {
    if (text.front() == '-') {
      text.remove_prefix(1);
      // Behind a '-' an unsigned type takes only zeros: "-00" gives 0, while "-" and "-1" are
      // refused.
      if (text.empty() || Digits(text, 0) != text.size()) return false;
      if (text.find_first_not_of('0') != std::string_view::npos) return false;
      value = 0;
      return true;
    }
  }
  return ReadWhole(text, value);
}

// XML Schema's decimal with an optional exponent: what from_chars reads
// beyond it ("inf", "nan", hexadecimal) is refused.
bool IsDecimalForm(std::string_view text) {
  std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  const std::size_t integral = Digits(text, i);
  std::size_t end = integral;
  if (end < text.size() && text[end] == '.') end = Digits(text, end + 1);
  // Refuses a number without digits: "-" leaves end at i, and "." leaves it at i + 1 with no
  // integral digits. Both "5." and ".5" pass.
  if (end == i || (end == i + 1 && integral == i && text[i] == '.')) return false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    end = Digits(text, exponent);
    // An exponent mark needs digits after its optional sign, so "1e" and "1e+" fail.
    if (end == exponent) return false;
  }
  return end == text.size();
}

template <class T>
bool ParseFloating(std::string_view text, T& value) {
  if (text == "INF" || text == "+INF" || text == "-INF") {
    value = text[0] == '-' ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return true;
  }
  if (text == "NaN") {
    value = std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  if (!IsDecimalForm(text)) return false;
  // from_chars refuses a leading '+', which the form check has let through.
  if (text.front() == '+') text.remove_prefix(1);
  return ReadWhole(text, value, std::chars_format::general);
}

template <class T>
std::string FormatFloating(T value) {
  // to_chars spells these values in lower case, which ParseFloating would refuse.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

template <class T>
bool ParseTypedValue(std::string_view text, T& value) {
  text = Trimmed(text);
  // Tested before the integral branch, since is_integral_v holds for bool too.
  if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "1") {
      value = true;
    } else if (text == "false" || text == "0") {
      value = false;
    } else {
      return false;
    }
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ParseInteger(text, value);
  } else {
    return ParseFloating(text, value);
  }
}

template <class T>
std::string FormatTypedValue(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so it fits.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  } else {
    return FormatFloating(value);
  }
}

// The template bodies are visible only in this source, so a type without an instantiation below
// would fail to link.
#define XMLPARSER_TYPED_VALUE(T)                                      \
  template bool ParseTypedValue<T>(std::string_view text, T & value); \
  template std::string FormatTypedValue<T>(T value);

XMLPARSER_TYPED_VALUE(bool)
XMLPARSER_TYPED_VALUE(signed char)
XMLPARSER_TYPED_VALUE(unsigned char)
XMLPARSER_TYPED_VALUE(short)
XMLPARSER_TYPED_VALUE(unsigned short)
XMLPARSER_TYPED_VALUE(int)
XMLPARSER_TYPED_VALUE(unsigned)
XMLPARSER_TYPED_VALUE(long)
XMLPARSER_TYPED_VALUE(unsigned long)
XMLPARSER_TYPED_VALUE(long long)
XMLPARSER_TYPED_VALUE(unsigned long long)
XMLPARSER_TYPED_VALUE(float)
XMLPARSER_TYPED_VALUE(double)
XMLPARSER_TYPED_VALUE(long double)

#undef XMLPARSER_TYPED_VALUE

}  // namespace XMLParser
