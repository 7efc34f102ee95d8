#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

// The umbrella header alone gives a program the library's interface.
TEST(UmbrellaHeader, GivesTheFrameworkTypes) {
  XMLParser::TStringStream stream("abc");
  EXPECT_EQ(stream.Size(), 3);
}
