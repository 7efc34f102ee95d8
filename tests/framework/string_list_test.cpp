/*
 * Checks how a string list splits text into lines, from a string and from a file, and how it joins
 * them again. Both ways of loading run over the same table of cases and must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/Strings.h"
#include "support/ExceptionMessage.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::MessageOf;

namespace {

std::vector<std::string> Lines(const TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

struct LineCase {
  std::string text;
  std::vector<std::string> lines;
};

// "\r\n" is one line end, but "\n\r" is two and so leaves an empty line between. A line end closes
// its line and does not open another: "a\nb\n" has two lines, and "\n" alone has one empty line.
const LineCase kLineCases[] = {
    {"", {}},
    {"one", {"one"}},
    {"a\nb\n", {"a", "b"}},
    {"a\r\nb", {"a", "b"}},
    {"a\rb\r", {"a", "b"}},
    {"a\n\nb", {"a", "", "b"}},
    {"a\r\n\r\nb\r\n", {"a", "", "b"}},
    {"a\n\rb", {"a", "", "b"}},
    {"\n", {""}},
    {"mixed\r\nends\rhere\nlast", {"mixed", "ends", "here", "last"}},
};

}  // namespace

class StringListLineEnds : public ::testing::TestWithParam<LineCase> {};

TEST_P(StringListLineEnds, SetTextSplitsLines) {
  TStringList list;
  // This line must be gone afterwards, since setting the text replaces the list.
  list.Add("replaced");
  list.SetText(GetParam().text);
  EXPECT_EQ(Lines(list), GetParam().lines);
}

TEST_P(StringListLineEnds, LoadFromFileSplitsLines) {
  const std::string path = XMLParserTest::TestFile("lines.txt");
  XMLParserTest::WriteFile(path, GetParam().text);
  TStringList list;
  list.LoadFromFile(path);
  EXPECT_EQ(Lines(list), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringListLineEnds, ::testing::ValuesIn(kLineCases));

TEST(StringListTest, AddReturnsTheIndexAndTextEndsEveryLine) {
  TStringList list;
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Add(""), 1);
  EXPECT_EQ(list.Add("c"), 2);
  // The last line gets a line end too, so an empty list and a list of one empty line give
  // different texts.
  EXPECT_EQ(list.Text(), "a\n\nc\n");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(), "");
}

TEST(StringListTest, IndexOutOfRangeRaises) {
  TStringList list;
  list.Add("a");
  EXPECT_EQ(MessageOf<EListError>([&] { (void)list[1]; }), "List index out of bounds (1)");
  EXPECT_THROW((void)list[-1], EListError);
}

TEST(StringListTest, LoadingAMissingFileRaisesAndKeepsTheLines) {
  TStringList list;
  list.Add("kept");
  // The list must not lose its lines when the file cannot be opened.
  EXPECT_THROW(list.LoadFromFile("missing-lines.txt"), EFOpenError);
  EXPECT_EQ(Lines(list), std::vector<std::string>{"kept"});
}
