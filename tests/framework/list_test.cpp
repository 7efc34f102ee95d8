/*
 * Checks a list of untyped pointers that keeps duplicates, returns the index of each addition and
 * raises an error for an index outside its current count.
 */
#include "XMLParser/framework/List.h"

#include <gtest/gtest.h>

#include "XMLParser/framework/Exception.h"
#include "support/ExceptionMessage.h"

using namespace XMLParser;
using XMLParserTest::MessageOf;

class ListTest : public ::testing::Test {
 protected:
  int a = 1, b = 2;
  TList list;
};

TEST_F(ListTest, AddsInOrderAndClears) {
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&b), 1);
  // A pointer already in the list gets a new slot, so the result is 2 and not 0.
  EXPECT_EQ(list.Add(&a), 2);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(0), &a);
  EXPECT_EQ(list.Get(1), &b);
  EXPECT_EQ(list.Get(2), &a);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListTest, OutOfBoundsIndexesRaise) {
  list.Add(&a);
  EXPECT_EQ(MessageOf<EListError>([&] { list.Get(5); }), "List index out of bounds (5)");
  EXPECT_THROW(list.Get(-1), EListError);
  list.Clear();
  EXPECT_THROW(list.Get(0), EListError);
}
