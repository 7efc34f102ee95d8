// XPath's types, conversions, operators and the core function library,
// with the edge cases the recommendation spells out.
#include <gtest/gtest.h>

#include <cmath>

#include "xpath/XPathFixture.h"

namespace XMLParserTest {
namespace {

using namespace XMLParser;

// Shared by the value table and the result tests, which rely on its details. The price "x" makes a
// sum over all items NaN, while the two items with a key add up to 3.5. The first n ends in a
// space, which its string keeps and its number ignores. The third item overrides the language of
// r. The line breaks between elements do not show up in string(/). The declared ID type of key is
// what id() goes by.
const char* const Sample = R"(<?xml version="1.0"?>
<!DOCTYPE r [
<!ATTLIST item key ID #IMPLIED ref IDREF #IMPLIED>
]>
<r xml:lang="en-GB">
<item key="k1" price="1.5">one</item><item key="k2" price="2">two <b>bold</b></item>
<item price="x" xml:lang="de"><sub>deep</sub></item><n>12 </n><n>-3</n>
</r>)";

// One expression with the node it starts from and the text its result must give. A scalar is
// compared as its plain string, but a selected node is written with its name, as in sub:deep, so
// wrap a path in string() to compare the value alone.
struct TValueCase {
  // An expression that finds the context node. It matters for functions that fall back on that
  // node, such as string-length() without an argument, and for lang().
  const char* Context;
  const char* Expression;
  const char* Expected;  // the value's string
};

// Negative zero prints as 0, so its sign is shown by dividing: 1 div round(-0.5) is -Infinity.
// Adding 0.5 to 0.49999999999999994 and cutting off would give 1, yet round must give 0. substring
// rounds its start and its length first: 1.5 and 2.6 become 2 and 3, so positions 2 to 4 are kept,
// "234". Start 0 with length 3 ends before position 3, leaving "12". A start of -Infinity with an
// infinite length ends at NaN and keeps nothing. A comparison with node-sets holds if some pair of
// values satisfies it, so = and != can both be true.
const TValueCase ValueCases[] = {
    // Numbers as string() writes them.
    {"", "string(1 div 0)", "Infinity"},
    {"", "string(-1 div 0)", "-Infinity"},
    {"", "string(0 div 0)", "NaN"},
    {"", "string(-0)", "0"},
    {"", "string(0 * -1)", "0"},
    {"", "1 div (0 * -1)", "-Infinity"},
    {"", "string(1.50)", "1.5"},
    {"", "100", "100"},
    {"", "0.1 + 0.2", "0.30000000000000004"},
    {"", "1 div 3", "0.3333333333333333"},
    {"", "-0.000001", "-0.000001"},
    {"", "1000000 * 1000000 * 1000000 * 1000", "1000000000000000000000"},
    {"", "5 mod 2", "1"},
    {"", "5 mod -2", "1"},
    {"", "-5 mod 2", "-1"},
    {"", "-5 mod -2", "-1"},
    {"", "- - 3", "3"},
    {"", "2 - -1", "3"},
    {"", "7 div 2", "3.5"},
    // String to number.
    {"", "number('  12 ')", "12"},
    {"", "number(' -1.5')", "-1.5"},
    {"", "number('.5')", "0.5"},
    {"", "number('5.')", "5"},
    {"", "number('+1')", "NaN"},
    {"", "number('1e3')", "NaN"},
    {"", "number('')", "NaN"},
    {"", "number('1 2')", "NaN"},
    {"", "number(true())", "1"},
    {"", "number(//n[1])", "12"},
    {"", "sum(//n)", "9"},
    {"", "sum(//item/@price)", "NaN"},
    {"", "sum(//item[@key]/@price)", "3.5"},
    {"", "sum(/nothing)", "0"},
    // round, floor, ceiling.
    {"", "round(-0.5)", "0"},
    {"", "1 div round(-0.5)", "-Infinity"},
    {"", "1 div round(-0.2)", "-Infinity"},
    {"", "round(2.5)", "3"},
    {"", "round(-2.5)", "-2"},
    {"", "round(0.49999999999999994)", "0"},
    {"", "round(1 div 0)", "Infinity"},
    {"", "round(0 div 0)", "NaN"},
    {"", "floor(-1.5)", "-2"},
    {"", "ceiling(-1.5)", "-1"},
    {"", "1 div ceiling(-0.5)", "-Infinity"},
    // substring with rounding, NaN and infinities.
    {"", "substring('12345', 2, 3)", "234"},
    {"", "substring('12345', 2)", "2345"},
    {"", "substring('12345', 1.5, 2.6)", "234"},
    {"", "substring('12345', 0, 3)", "12"},
    {"", "substring('12345', 0 div 0, 3)", ""},
    {"", "substring('12345', 1, 0 div 0)", ""},
    {"", "substring('12345', -42, 1 div 0)", "12345"},
    {"", "substring('12345', -1 div 0, 1 div 0)", ""},
    {"", "substring('12345', 1 div 0)", ""},
    {"", "substring('12345', -1 div 0)", "12345"},
    // The other string functions.
    {"", "translate('bar', 'abc', 'ABC')", "BAr"},
    {"", "translate('--aaa--', 'abc-', 'ABC')", "AAA"},
    {"", "translate('aba', 'aa', 'xy')", "xbx"},
    {"", "translate('abc', '', 'xyz')", "abc"},
    {"", "concat('a', 1, true(), //n[2])", "a1true-3"},
    {"", "starts-with('abc', '')", "true"},
    {"", "starts-with('abc', 'abcd')", "false"},
    {"", "contains('abc', 'bc')", "true"},
    {"", "substring-before('1999/04/01', '/')", "1999"},
    {"", "substring-after('1999/04/01', '/')", "04/01"},
    {"", "substring-after('abc', '')", "abc"},
    {"", "substring-before('abc', '')", ""},
    {"", "substring-after('abc', 'x')", ""},
    {"", "normalize-space('  a \t\n b  ')", "a b"},
    {"//n[1]", "normalize-space()", "12"},
    {"//n[1]", "string-length()", "3"},
    {"", "string-length('')", "0"},
    {"", "string(//item[2])", "two bold"},
    {"", "string(/)", "onetwo bolddeep12 -3"},
    // Booleans.
    {"", "boolean('')", "false"},
    {"", "boolean('false')", "true"},
    {"", "boolean(0 div 0)", "false"},
    {"", "boolean(-0)", "false"},
    {"", "not(/nothing)", "true"},
    {"", "true() and false() or true()", "true"},
    // Comparisons, node-sets among them.
    {"", "1 = '1'", "true"},
    {"", "'1.0' = 1", "true"},
    {"", "'1.0' = '1'", "false"},
    {"", "true() = 'x'", "true"},
    {"", "0 div 0 = 0 div 0", "false"},
    {"", "0 div 0 != 0 div 0", "true"},
    {"", "-0 = 0", "true"},
    {"", "//item = 'one'", "true"},
    {"", "//item != 'one'", "true"},
    {"", "//n = 12", "true"},
    {"", "12 = //n", "true"},
    {"", "//n < -2", "true"},
    {"", "-2 > //n", "true"},
    {"", "//n > 12", "false"},
    {"", "//item = //n", "false"},
    {"", "//item/@key = //item/@key", "true"},
    {"", "//item[1]/@key != //item[1]/@key", "false"},
    {"", "//item/@key != //item/@key", "true"},
    {"", "//n <= //item/@price", "true"},
    {"", "//n > //item/@price", "true"},
    {"", "/nothing = /nothing", "false"},
    {"", "/nothing != 'x'", "false"},
    {"", "/nothing = false()", "true"},
    {"", "//n = true()", "true"},
    {"", "'abc' < 'abd'", "false"},
    {"", "true() > false()", "true"},
    // Names.
    {"", "name(/*)", "r"},
    {"", "local-name(//@xml:lang)", "lang"},
    {"", "name(//@xml:lang)", "xml:lang"},
    {"", "namespace-uri(//@xml:lang)", "http://www.w3.org/XML/1998/namespace"},
    {"", "name(/nothing)", ""},
    {"", "name(/)", ""},
    {"", "count(//item[1]/text() | //item[1]/text())", "1"},
    // lang() from the nearest xml:lang.
    {"//item[3]/sub", "lang('de')", "true"},
    {"//item[3]/sub", "lang('en')", "false"},
    {"//item[1]", "lang('en')", "true"},
    {"//item[1]", "lang('EN')", "true"},
    {"//item[1]", "lang('en-gb')", "true"},
    {"//item[1]", "lang('en-US')", "false"},
    {"//item[1]", "lang('e')", "false"},
    {"//item[1]/@key", "lang('en')", "true"},
    {"", "lang('en')", "false"},
    // id() through the ID attributes of the DTD.
    {"", "string(id('k2'))", "two bold"},
    {"", "count(id('k1 k2 k1  nothing'))", "2"},
    {"", "count(id(//item/@key))", "2"},
    {"", "count(id('1.5'))", "0"},
    // Positions.
    {"", "count(//item[last()])", "1"},
    {"//item[2]", "count(preceding-sibling::*)", "1"},
    {"", "string((//item)[position() = last()]/@price)", "x"},
    {"", "//item[position() mod 2 = 1][2]/sub", "sub:deep"},
    {"", "count(//item[1.5])", "0"},
    {"", "count(//*[0])", "0"},
};

// Holds no state of its own; the document lives in the test body and the case comes in as the
// parameter.
class ValueTest : public ::testing::TestWithParam<TValueCase> {};

TEST_P(ValueTest, GivesTheRecommendationsValue) {
  // Static, so the document is parsed once for all rows. The rows must therefore leave the tree as
  // it is; a test that changes nodes needs a fixture of its own.
  static const TXPathFixture fixture(Sample);
  const TValueCase& c = GetParam();
  // Both expressions go into the failure message, because the name of a generated test carries
  // only the row's number.
  EXPECT_EQ(fixture.Select(c.Context, c.Expression), c.Expected) << c.Context << " | " << c.Expression;
}

INSTANTIATE_TEST_SUITE_P(CoreLibrary, ValueTest, ::testing::ValuesIn(ValueCases));

// The conversions of a result in C++ must agree with string(), number() and boolean(), also where
// a value has no plain counterpart, such as negative zero and NaN.
TEST(XPathResultTest, ConvertsAsTheFunctionsDo) {
  const TXPathFixture fixture(Sample);
  const TXPathResult nodes = TXPathExpression::Compile("//n").Evaluate(fixture.Document());
  // Stops the test if the result is of another type, as the node checks below would then mean
  // nothing.
  ASSERT_TRUE(nodes.IsNodeSet());
  EXPECT_EQ(nodes.Nodes().size(), 2U);
  // A node-set converts through its first node in document order: "12 " with its trailing space as
  // a string, 12 as a number. The second node, -3, plays no part.
  EXPECT_EQ(nodes.AsString(), "12 ");
  EXPECT_EQ(nodes.AsNumber(), 12);
  EXPECT_TRUE(nodes.AsBoolean());
  const TXPathResult number = TXPathExpression::Compile("-0").Evaluate(fixture.Document());
  EXPECT_EQ(number.ResultType(), xrNumber);
  // The sign has to be asked for directly, since -0 compares equal to 0.
  EXPECT_TRUE(std::signbit(number.AsNumber()));
  EXPECT_EQ(number.AsString(), "0");
  EXPECT_FALSE(number.AsBoolean());
  EXPECT_TRUE(std::isnan(TXPathResult(std::string("x")).AsNumber()));
  EXPECT_EQ(TXPathResult(true).AsString(), "true");
  // No match is an empty node-set and not an error.
  EXPECT_TRUE(TXPathExpression::Compile("/nothing").Evaluate(fixture.Document()).Nodes().empty());
}

// Queries must hand out pointers to the nodes of the tree and not copies, so that a change made
// through a result is seen by the next query and by the rest of the program.
TEST(XPathResultTest, NodesAreTheTreesOwn) {
  const TXPathFixture fixture(Sample);
  // Changed further down, which is why this test builds a fixture of its own.
  TXMLNode* first = fixture.Document()->selectSingleNode("//item[@key='k1']");
  // Must stop the test here, because the pointer is dereferenced from now on.
  ASSERT_NE(first, nullptr);
  // The same address as reached through the tree. It also shows that the line break after the
  // start tag of r is not kept as a first child.
  EXPECT_EQ(first, fixture.Document()->getDocumentElement()->getFirstChild());
  first->setValue("changed");
  EXPECT_EQ(fixture.Document()->selectSingleNode("/r/item[1]")->Value, "changed");
  // There are three items, so a position past the end gives null and does not throw.
  EXPECT_EQ(fixture.Document()->selectSingleNode("/r/item[9]"), nullptr);
  // Relative to any node of the tree, the document too.
  const std::vector<TXMLNode*> subs = first->selectNodes("following::sub | ..");
  // Asserted before the elements are read. The parent r comes first although it is the second
  // operand: a union is given in document order, not in the order it is written.
  ASSERT_EQ(subs.size(), 2U);
  EXPECT_EQ(subs[0]->Name, "r");
  EXPECT_EQ(subs[1]->Name, "sub");
}

}  // namespace
}  // namespace XMLParserTest
