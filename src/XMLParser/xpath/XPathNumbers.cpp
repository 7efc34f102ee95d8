#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/xpath/XPathResult.h"

namespace XMLParser {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text is the Number production, with an optional minus.
bool IsNumberText(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  return digits > 0 && at == text.size();
}

}  // namespace

std::string XPathNumberToString(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  if (number == 0) return "0";  // negative zero too
  // The shortest fixed notation that reads back as the same number; the
  // longest, of the largest double, has 309 digits.
  char buffer[400];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

double XPathStringToNumber(std::string_view text) {
  while (!text.empty() && HasClass(text.front(), CharClass::White)) text.remove_prefix(1);
  while (!text.empty() && HasClass(text.back(), CharClass::White)) text.remove_suffix(1);
  if (!IsNumberText(text)) return std::numeric_limits<double>::quiet_NaN();
  double number = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
    // Too large for a double, or too small: infinity or zero, signed.
    const bool negative = text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const bool large = whole.find_first_not_of('0') != std::string_view::npos;
    number = large ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -number : number;
  }
  return number;
}

}  // namespace XMLParser
