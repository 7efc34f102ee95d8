/*
 * Exercises the free functions that classify characters, test names and tokens, split lists of
 * them, find unescaped characters, read hexadecimal text and recognise predefined entities. They
 * work on bytes and keep no state between calls. Most tests run a table of inputs with expected
 * results and print the input on failure.
 */
#include "XMLParser/dom/Names.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "XMLParser/framework/Strings.h"
#include "support/StringsOf.h"

using namespace XMLParser;
using XMLParserTest::StringsOf;

namespace {

// One byte with the expected answers: whether it may begin a name and whether it may stand inside
// one.
struct CharCase {
  unsigned char c;
  bool nameStart;
  bool nameChar;
};

}  // namespace

// Every byte above 127 belongs to names, so UTF-8 names (and Latin-1 ones)
// are read without decoding.
TEST(NameChars, BoundariesOfTheRanges) {
  // Digits, hyphen and dot may continue a name but not begin it. '/' and ';' are the bytes just
  // outside the run from '0' to ':', and 123 and 127 enclose the gap between 'z' and the upper
  // half, which starts at 128.
  const CharCase cases[] = {
      {'A', true, true},   {'z', true, true},   {'_', true, true},   {':', true, true},   {'0', false, true},
      {'9', false, true},  {'-', false, true},  {'.', false, true},  {' ', false, false}, {0, false, false},
      {'/', false, false}, {';', false, false}, {123, false, false}, {127, false, false}, {128, true, true},
      {183, true, true},   {191, true, true},   {192, true, true},   {215, true, true},   {247, true, true},
      {255, true, true},
  };
  for (const CharCase& c : cases) {
    EXPECT_EQ(isNameStartChar(c.c), c.nameStart) << int(c.c);
    EXPECT_EQ(isNameChar(c.c), c.nameChar) << int(c.c);
  }
}

TEST(IsValidName, AcceptsAndRefuses) {
  for (const std::string s :
       {"a", "_", ":", "a1-.:", "\xC0", "\xC9t\xFF", "caf\xC3\xA9", "\xE4\xB8\xAD", "a\xD7"})
    EXPECT_TRUE(isValidName(s)) << s;
  // Refused for a bad first character, for a blank or other foreign byte in any place, or for
  // being empty.
  for (const std::string s : {"1a", "-a", ".a", "a b", " a", "a ", "a;b", "", "   ", "\t", "a\x7F"}) {
    EXPECT_FALSE(isValidName(s)) << s;
  }
}

TEST(IsValidToken, AcceptsAndRefuses) {
  // A token has no rule for its first character, so digits, hyphens and dots may lead. It still
  // must not be empty.
  for (const std::string s : {"123", "-", "...", "a", "\xC0-1", "\xD7", "-a", ".a"})
    EXPECT_TRUE(isValidToken(s)) << s;
  for (const std::string s : {"", "a b", "a/b", "a\x7F"}) EXPECT_FALSE(isValidToken(s)) << s;
}

// A list is valid only if each piece is a name. Two blanks in a row, or one at either end, produce
// an empty piece and so make the list invalid. The pieces are stored even when the result is
// false, and a tab does not separate.
TEST(AreValidNames, SplitsAtSingleBlanks) {
  struct Case {
    std::string text;
    bool valid;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a b c", true, {"a", "b", "c"}},
      {"a  b", false, {"a", "", "b"}},
      {"a 1b c", false, {"a", "1b", "c"}},
      {"", false, {""}},
      {" a", false, {"", "a"}},
      {"a ", false, {"a", ""}},
      {"a\tb", false, {"a\tb"}},
      // A blank with a ';' somewhere after it is passed over, as at the start
      // of a reference; the first blank always separates.
      {"a b c;d", false, {"a", "b c;d"}},
      {"a b;c d", false, {"a", "b;c", "d"}},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, because the function appends to what is there.
    TStringList list;
    EXPECT_EQ(AreValidNames(c.text, &list), c.valid) << c.text;
    EXPECT_EQ(StringsOf(list), c.pieces) << c.text;
  }
}

TEST(AreValidNames, AppendsWithoutClearingAndAcceptsNilList) {
  TStringList list;
  list.Add("old");
  EXPECT_TRUE(AreValidNames("x y", &list));
  EXPECT_EQ(StringsOf(list), (std::vector<std::string>{"old", "x", "y"}));
  // With a null list the pieces are only tested, not stored.
  EXPECT_TRUE(AreValidNames("x y", nullptr));
  EXPECT_FALSE(AreValidNames("x 1", nullptr));
}

TEST(AreValidTokens, NumbersAreTokensButNotNames) {
  TStringList list;
  EXPECT_TRUE(AreValidTokens("1 22 333", &list));
  EXPECT_EQ(StringsOf(list), (std::vector<std::string>{"1", "22", "333"}));
  EXPECT_FALSE(AreValidNames("1 22 333", nullptr));
  // The double blank yields an empty piece, which is not a token either.
  EXPECT_FALSE(AreValidTokens("1  2", nullptr));
}

TEST(AreValidNames, LongListsOfPieces) {
  std::string text;
  // Builds "n n n ..." with no blank in front, since a leading one would add an empty piece.
  for (int i = 0; i < 200000; ++i) text += i == 0 ? "n" : " n";
  TStringList list;
  EXPECT_TRUE(AreValidNames(text, &list));
  EXPECT_EQ(list.Count(), 200000);
  // The only bad piece is the last of the list, so the answer depends on reading right to the end.
  EXPECT_FALSE(AreValidNames(text + " 1", nullptr));
}

TEST(IsValidPIData, TargetRules) {
  // Only the whole target "xml", in any mix of case, is reserved. Longer names that contain it are
  // accepted, and the usual name rules apply as well.
  for (const std::string t :
       {"target", "a-1", "\xC9t", "xml-stylesheet", "doxml", "aXMLb", "xmlfoo", "caf\xC3\xA9"})
    EXPECT_TRUE(isValidPIData(t, "")) << t;
  for (const std::string t : {"xml", "XmL", "XML", "1abc", "", "  ", "a b"}) {
    EXPECT_FALSE(isValidPIData(t, "data")) << t;
  }
}

// Returns the position, counted from 1, of the first match at or after the start, or 0 if there is
// none. A match with a ';' somewhere behind it is taken for the start of a reference and passed
// over.
TEST(RefPos, SkipsCharactersThatStartAReference) {
  struct Case {
    char ch;
    std::string text;
    int start;
    int expected;
  };
  // In "a&amp;b&c" the ampersand at 2 has a ';' after it and is skipped, while the one at 8 has
  // none and is the result. The same rule holds for other characters: '<' in "a<b;" is skipped,
  // which leaves 0. A start of 0 acts like 1, and one past the end finds nothing.
  const Case cases[] = {
      {'&', "a&amp;b&c", 1, 8}, {'&', "a&amp;b&c", 3, 8}, {'&', "ab&c", 1, 3}, {'&', "ab&c", 4, 0},
      {'<', "a<b;", 1, 0},      {'<', "", 1, 0},          {'&', "ab&c", 0, 3}, {'&', "ab&c", 9, 0},
      {';', "a;b;c", 1, 4},     {'&', "&;&;&", 1, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefPos(c.ch, c.text, c.start), c.expected) << c.text << " from " << c.start;
}

TEST(HexStrToInt, ReadsWithWrappingArithmetic) {
  struct Case {
    std::string text;
    int expected;
  };
  // Each character multiplies the result by 16 and adds its digit, in 32 bits: "100000041" loses
  // its leading 1 and leaves 0x41, which is 65. Characters that are no digits are not refused but
  // add their code less 48, so "1 " gives 16 - 16 = 0.
  const Case cases[] = {
      {"41", 65},       {"ff", 255},           {"FF", 255},           {"", 0},         {"100000041", 65},
      {"FFFFFFFF", -1}, {"80000000", INT_MIN}, {"7FFFFFFF", INT_MAX}, {"G", 'G' - 48}, {" ", -16},
      {"1 ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HexStrToInt(c.text), c.expected) << c.text;
}

// The predefined names are recognised without regard to ASCII case, and
// nothing else is: not a byte that differs from a letter in its top bit, nor
// one that differs in another bit than the case bit.
TEST(PredefinedEntities, NamesAndTheirCharacters) {
  // The refused spellings are one step from a real one: 0xC1 is 'A' with the top bit set, '@' is
  // 'A' with the lowest bit changed, and 0x14 is 'T' without the bit 0x40.
  const struct {
    const char* name;
    char character;  // 0: no predefined entity
  } cases[] = {{"amp", '&'}, {"AMP", '&'},   {"aPoS", '\''}, {"quot", '"'}, {"QUOT", '"'}, {"lt", '<'},
               {"Lt", '<'},  {"gT", '>'},    {"am", 0},      {"ampx", 0},   {"\xC1MP", 0}, {"@MP", 0},
               {"l\x14", 0}, {"quo\x14", 0}, {"", 0},        {"lte", 0}};
  for (const auto& c : cases) {
    char character = 0;
    EXPECT_EQ(PredefinedEntityCharacter(c.name, character), c.character != 0) << c.name;
    // The output character is compared only where a name was recognised.
    if (c.character != 0) {
      EXPECT_EQ(character, c.character) << c.name;
    }
  }
}
