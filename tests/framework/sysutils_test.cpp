/*
 * Checks the small text, number and file helpers. Letter case and trimming work on single bytes
 * and treat just ASCII specially, so bytes above 127 pass through unchanged. Integer parsing comes
 * in two forms that accept the same input: one raises an error on bad text, the other returns
 * false and leaves its output alone.
 */
#include "XMLParser/framework/SysUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <string>
#include <unordered_map>

#include "XMLParser/framework/Exception.h"
#include "support/ExceptionMessage.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::MessageOf;

TEST(FormatTest, FormatsStdStringsAndNumbers) {
  const std::string name = "Element";
  // Format takes std::string arguments for %s directly, which plain printf cannot do.
  EXPECT_EQ(Format("[%s \"%s\"]: %d/%x", "x", name, -12, 255u), "[x \"Element\"]: -12/ff");
  EXPECT_EQ(Format("no arguments"), "no arguments");
  EXPECT_EQ(Format("%s", std::string()), "");
}

TEST(FormatTest, OutputHasNoLengthLimit) {
  const std::string longText(100000, 'q');
  // The result has 2 * 100,000 + 3 characters, so a buffer of fixed size would cut it short.
  const std::string result = Format("<%s|%s>", longText, longText);
  EXPECT_EQ(result, "<" + longText + "|" + longText + ">");
}

struct CompareCase {
  const char* a;
  const char* b;
  // The tests look at whether this is zero; -1 and 1 both mean that the texts differ.
  int sign;
};

class SameTextTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(SameTextTest, ComparesAsciiLettersWithoutCase) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(SameText(c.a, c.b), c.sign == 0);
  EXPECT_EQ(SameText(std::string(c.a), c.b), c.sign == 0);
}

// The pair \xE9 and \xC9 would match if case were folded as in Latin-1, but just A to Z are
// folded. The pairs "ab" with "abc" and "abc" with "AB" check that a common prefix is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, SameTextTest,
                         ::testing::Values(CompareCase{"", "", 0}, CompareCase{"abc", "ABC", 0},
                                           CompareCase{"DocType", "DOCTYPE", 0}, CompareCase{"a", "b", -1},
                                           CompareCase{"B", "a", 1}, CompareCase{"ab", "abc", -1},
                                           CompareCase{"abc", "AB", 1}, CompareCase{"\xE9", "\xC9", 1},
                                           CompareCase{"\xE9", "\xE9", 0}, CompareCase{"a\xFF", "A\x01", 1},
                                           CompareCase{"_", "a", 1}));

TEST(CaseTest, ChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpCase('q'), 'Q');
  EXPECT_EQ(LowCase('Q'), 'q');
  EXPECT_EQ(UpCase('\xE9'), '\xE9');
  EXPECT_EQ(LowCase('\xC9'), '\xC9');
}

TEST(TrimTest, RemovesControlCharactersAndBlanksAtTheEnds) {
  EXPECT_EQ(Trim(" \t\r\n a b \x01\x1F "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
  // \xA0 is negative where char is signed, so a signed comparison with the blank would trim it by
  // mistake.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
}

TEST(IntToStrTest, FormatsTheWholeRange) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-42), "-42");
  // The smallest value has no positive counterpart in its type, so it cannot be formatted by
  // negating it first.
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

struct IntCase {
  const char* text;
  int value;
};

class StrToIntValid : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntValid, Converts) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
  int value = 0;
  EXPECT_TRUE(TryStrToInt(GetParam().text, value));
  EXPECT_EQ(value, GetParam().value);
}

// Hexadecimal follows "$" or "0x" in either case, with the sign before the prefix: "-$10" is -16
// and "0XAb" is 10 * 16 + 11 = 171. Leading zeros do not mean octal. Both ends of the int range
// are accepted.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntValid,
                         ::testing::Values(IntCase{"0", 0}, IntCase{"123", 123}, IntCase{"-123", -123},
                                           IntCase{"+7", 7}, IntCase{"007", 7},
                                           IntCase{"2147483647", INT_MAX}, IntCase{"-2147483648", INT_MIN},
                                           IntCase{"$FF", 255}, IntCase{"0x1f", 31}, IntCase{"0XAb", 171},
                                           IntCase{"-$10", -16}, IntCase{"$7FFFFFFF", INT_MAX},
                                           IntCase{"-0x80000000", INT_MIN}));

class StrToIntInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntInvalid, RaisesEConvertError) {
  const std::string text = GetParam();
  EXPECT_EQ(MessageOf<EConvertError>([&] { StrToInt(text); }), "'" + text + "' is not a valid integer value");
  int value = 5;
  EXPECT_FALSE(TryStrToInt(text, value));
  // A failed conversion must leave the caller's value as it was.
  EXPECT_EQ(value, 5);
}

// Blanks, doubled signs and prefixes without digits are refused. "$80000000" is 2147483648, one
// above INT_MAX, and must not wrap to a negative number, although the same digits with a minus
// sign are valid.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntInvalid,
                         ::testing::Values("", " 1", "1 ", "12a", "-", "+", "$", "0x", "$G", "0x-1", "--1",
                                           "1e3", "2147483648", "-2147483649", "$80000000",
                                           "99999999999999999999999"));

TEST(FileExistsTest, TellsFilesFromDirectoriesAndMissingNames) {
  const std::string file = XMLParserTest::TestFile("exists.txt");
  const std::string dir = XMLParserTest::TestFile("exists-dir");
  XMLParserTest::WriteFile(file, "");
  ::mkdir(dir.c_str(), 0777);
  EXPECT_TRUE(FileExists(file));
  // The directory exists under this name but does not count as a file.
  EXPECT_FALSE(FileExists(dir));
  EXPECT_FALSE(FileExists(XMLParserTest::TestFile("does-not-exist.txt")));
  EXPECT_FALSE(FileExists(""));
}

TEST(CaseInsensitiveHashTest, KeysALookupTableByNameWithoutCase) {
  CaseInsensitiveHash hash;
  // Names that compare equal must hash alike, or the table would look in the wrong bucket and miss
  // them.
  EXPECT_EQ(hash("Name"), hash("nAME"));
  EXPECT_NE(hash("name"), hash("names"));
  std::unordered_map<std::string, int, CaseInsensitiveHash, CaseInsensitiveEqual> table;
  table["ELEMENT"] = 1;
  // This finds the entry made for "ELEMENT" and changes its value from 1 to 2, so the size stays
  // 1.
  table["element"] = 2;
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at("Element"), 2);
}
