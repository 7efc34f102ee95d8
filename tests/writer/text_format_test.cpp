/*
 * Compares whole results of two text helpers: LeadWhite builds an indentation from a level, and
 * CharToReference edits a buffer in place, turning one markup character into its predefined
 * reference.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

using XMLParser::CharToReference;
using XMLParser::LeadWhite;

TEST(LeadWhite, GivesOneBlankPerLevelAndNothingBelowOne) {
  EXPECT_EQ(LeadWhite(3), "   ");
  EXPECT_EQ(LeadWhite(0), "");
  EXPECT_EQ(LeadWhite(-1), "");
}

struct ReferenceCase {
  const char* text;
  char ch;
  const char* expected;
};

class CharToReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(CharToReferenceTest, ReplacesTheCharacterUnlessItBeginsAReference) {
  std::string buffer = GetParam().text;
  CharToReference(buffer, GetParam().ch);
  EXPECT_EQ(buffer, GetParam().expected);
}

// The row of malformed references shows which ampersands count as bare: a name cannot begin with a
// digit, a number needs at least one digit, the hexadecimal mark is a lower-case x, 12a is not
// decimal, and the last ampersand has nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharToReferenceTest,
    ::testing::Values(ReferenceCase{"a&b", '&', "a&amp;b"}, ReferenceCase{"&amp;", '&', "&amp;"},
                      ReferenceCase{"&#65;&#x41;&e-1.x;", '&', "&#65;&#x41;&e-1.x;"},
                      // A ';' later in the text makes no reference of a bare ampersand.
                      ReferenceCase{"a & b;", '&', "a &amp; b;"},
                      ReferenceCase{"&1x; &#; &#x; &#X41; &#12a; &", '&',
                                    "&amp;1x; &amp;#; &amp;#x; &amp;#X41; &amp;#12a; &amp;"},
                      ReferenceCase{"a < b;", '<', "a &lt; b;"},
                      ReferenceCase{"say \"x\";", '"', "say &quot;x&quot;;"},
                      ReferenceCase{"1 > 0;", '>', "1 &gt; 0;"}, ReferenceCase{"it's", '\'', "it&apos;s"},
                      // Characters without a predefined reference are left alone.
                      ReferenceCase{"xyx", 'x', "xyx"}, ReferenceCase{"", '&', ""}));
