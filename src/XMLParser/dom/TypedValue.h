#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace XMLParser {

// The types that attributeAs, textAs and the typed setters read and write:
// bool, the integer types and the floating-point types (not the character
// types, whose values are text).
template <class T>
constexpr bool IsTypedValue =
    std::is_arithmetic_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

// Reads text in XML Schema's lexical form of the type, white space at the
// ends allowed: for bool "true", "false", "1", "0"; for integers an
// optional sign and decimal digits ("-0" also for unsigned types); for
// floating point a decimal with an optional exponent, "INF", "-INF" or
// "NaN". False, with value unchanged, for anything else and for a number
// out of the type's range.
template <class T>
bool ParseTypedValue(std::string_view text, T& value);

// The canonical text of value: "true" or "false", decimal integers, the
// shortest decimal that reads back as the same floating-point number, or
// "INF", "-INF", "NaN".
template <class T>
std::string FormatTypedValue(T value);

}  // namespace XMLParser
