// Typed reading and writing of attribute values and element text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "XMLParser/XMLParser.h"

using namespace XMLParser;

namespace {

// Stores the text as an attribute and reads it back as T. A refused text shows up as the fallback,
// so each caller picks a fallback that differs from the value a wrong reading would give.
template <class T>
T Read(const std::string& text, T fallback) {
  TXMLDocument document;
  TXMLElement element("e", &document);
  element.setAttributeLiteral("v", text);
  return element.attributeAs<T>("v", fallback);
}

// White space around the number is dropped, inside it is not. The limits are tested from both
// sides: 2147483647 is read, while 2147483648 gives the fallback instead of wrapping round. The
// last case is a digit outside ASCII, which is refused.
TEST(TypedValues, IntegersTakeXMLSchemaForms) {
  struct Case {
    const char* text;
    int expected;  // -99: the fallback
  } cases[] = {
      {"42", 42},
      {"+1", 1},
      {" 1 ", 1},
      {"\t\r\n7\n", 7},
      {"-0", 0},
      {"-12", -12},
      {"007", 7},
      {"1e3", -99},
      {"1.0", -99},
      {"", -99},
      {" ", -99},
      {"+", -99},
      {"-", -99},
      {"+-1", -99},
      {"--1", -99},
      {"1 2", -99},
      {"0x10", -99},
      {"2147483647", 2147483647},
      {"2147483648", -99},
      {"-2147483649", -99},
      {"99999999999999999999", -99},
      {"١", -99},
  };
  for (const Case& c : cases) EXPECT_EQ(Read<int>(c.text, -99), c.expected) << '"' << c.text << '"';
}

TEST(TypedValues, UnsignedAndSmallIntegersRefuseWhatTheyCannotHold) {
  // Minus zero is a valid unsigned value, but -1 must give the fallback and not wrap to
  // 4294967295.
  EXPECT_EQ(Read<unsigned>("-0", 5u), 0u);
  EXPECT_EQ(Read<unsigned>("-1", 5u), 5u);
  EXPECT_EQ(Read<unsigned>("+4294967295", 5u), 4294967295u);
  EXPECT_EQ(Read<unsigned>("4294967296", 5u), 5u);
  // The eight-bit types are character types in C++, yet they must be read as numbers: "255" is
  // 255, not the character 2. "256" must not wrap to 0.
  EXPECT_EQ(Read<std::uint8_t>("255", 1), 255);
  EXPECT_EQ(Read<std::uint8_t>("256", 1), 1);
  EXPECT_EQ(Read<std::int8_t>("-128", 1), -128);
  // The smallest value has no positive counterpart in its type, so negating after reading the
  // digits would overflow. The next line is one above the largest unsigned value.
  EXPECT_EQ(Read<long long>("-9223372036854775808", 1LL), std::numeric_limits<long long>::min());
  EXPECT_EQ(Read<unsigned long long>("18446744073709551616", 1ULL), 1ULL);
}

// The special values are accepted in their upper-case XML Schema spelling, while inf, nan and
// hexadecimal forms are refused. A number too large for the type, such as 1e999, gives the
// fallback and not infinity.
TEST(TypedValues, FloatingPointTakesDecimalsExponentsAndTheSpecialValues) {
  struct Case {
    const char* text;
    double expected;  // -99: the fallback
  } cases[] = {
      {"1e3", 1000},
      {"1E3", 1000},
      {"+1.5", 1.5},
      {" 0.25 ", 0.25},
      {".5", 0.5},
      {"5.", 5},
      {"-1e-2", -0.01},
      {"1e+2", 100},
      {"1e", -99},
      {"e3", -99},
      {".", -99},
      {"inf", -99},
      {"nan", -99},
      {"0x1p3", -99},
      {"1,5", -99},
      {"", -99},
      {"1e999", -99},
      {"+INF", std::numeric_limits<double>::infinity()},
      {"INF", std::numeric_limits<double>::infinity()},
      {"-INF", -std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) EXPECT_EQ(Read<double>(c.text, -99), c.expected) << '"' << c.text << '"';
  // NaN equals nothing, itself included, so it cannot stand in the table above.
  EXPECT_TRUE(std::isnan(Read<double>("NaN", 0)));
  const double negativeZero = Read<double>("-0", 1);
  // 0.0 and -0.0 compare equal, so the sign needs the separate check that follows.
  EXPECT_EQ(negativeZero, 0.0);
  EXPECT_TRUE(std::signbit(negativeZero));
  EXPECT_FLOAT_EQ(Read<float>("0.1", 0), 0.1f);
}

TEST(TypedValues, BooleansTakeTheFourXMLSchemaForms) {
  struct Case {
    const char* text;
    int expected;  // 2: the fallback was kept
  } cases[] = {{"true", 1}, {"false", 0}, {"1", 1}, {"0", 0},  {" true\n", 1},
               {"TRUE", 2}, {"yes", 2},   {"", 2},  {"+1", 2}, {"01", 2}};
  for (const Case& c : cases) {
    // Each text is read with both fallbacks. A valid text gives the same answer twice: "0" gives
    // false and false, so 0. A refused one returns the fallbacks themselves: "yes" gives true and
    // false, so 2.
    const bool whenTrue = Read<bool>(c.text, true);
    const bool whenFalse = Read<bool>(c.text, false);
    const int got = whenTrue == whenFalse ? whenTrue : 2;
    EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
  }
}

TEST(TypedValues, MissingAttributesAndTextGiveTheFallback) {
  TXMLDocument document;
  TXMLElement element("e", &document);
  // The type to read is deduced from the fallback, so 7 asks for an int and 2.5 for a double.
  EXPECT_EQ(element.attributeAs("none", 7), 7);
  EXPECT_EQ(element.textAs(2.5), 2.5);
  element.setText(" 12 ");
  EXPECT_EQ(element.textAs(0), 12);
}

TEST(TypedValues, SettersWriteTheCanonicalFormThatReadsBack) {
  TXMLDocument document;
  TXMLElement element("e", &document);
  struct Case {
    std::string written, expected;
  };
  // Returns a copy of the written text, because each later call overwrites the same attribute
  // before the table is compared.
  auto set = [&](auto value) {
    element.setAttribute("v", value);
    return std::string(element.attributeValue("v"));
  };
  const Case cases[] = {
      {set(42), "42"},
      {set(-7L), "-7"},
      {set(std::uint8_t{200}), "200"},
      {set(true), "true"},
      {set(false), "false"},
      {set(0.5), "0.5"},
      {set(0.1), "0.1"},
      {set(1e21), "1e+21"},
      {set(-0.0), "-0"},
      {set(std::numeric_limits<double>::infinity()), "INF"},
      {set(-std::numeric_limits<double>::infinity()), "-INF"},
      {set(std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {set(std::numeric_limits<long long>::min()), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
  // Reading back must give exactly the same double, with no tolerance. The values include one
  // third, which has no finite decimal form, the smallest positive double and the largest finite
  // one.
  for (double value : {0.1, 1.0 / 3, 123456.789, 5e-324, 1.7976931348623157e308}) {
    element.setAttribute("v", value);
    EXPECT_EQ(element.attributeAs("v", 0.0), value);
  }
  element.setText(3.25);
  EXPECT_EQ(element.text(), "3.25");
  // setText replaces the text set before; had it been added to, "3.25-5" would not read as a
  // number.
  element.setText(std::int64_t{-5});
  EXPECT_EQ(element.textAs<std::int64_t>(0), -5);
}

}  // namespace
