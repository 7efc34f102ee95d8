#include "XMLParser/framework/List.h"

#include <gtest/gtest.h>

#include "XMLParser/framework/Exception.h"
#include "support/ExceptionMessage.h"

using namespace XMLParser;
using XMLParserTest::MessageOf;

class ListTest : public ::testing::Test {
 protected:
  int a = 1, b = 2, c = 3;
  TList list;
};

TEST_F(ListTest, AddInsertAndIndex) {
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&c), 1);
  list.Insert(1, &b);
  list.Insert(3, &a);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], &a);
  EXPECT_EQ(list.Get(1), &b);
  EXPECT_EQ(list[2], &c);
  EXPECT_EQ(list.First(), &a);
  EXPECT_EQ(list.Last(), &a);
  EXPECT_EQ(list.IndexOf(&c), 2);
  EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST_F(ListTest, RemoveTakesTheFirstOccurrence) {
  list.Add(&a);
  list.Add(&b);
  list.Add(&a);
  EXPECT_EQ(list.Remove(&a), 0);
  EXPECT_EQ(list.Remove(&c), -1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], &b);
  EXPECT_EQ(list[1], &a);
  list.Delete(0);
  EXPECT_EQ(list.First(), &a);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListTest, OutOfBoundsIndexesRaise) {
  list.Add(&a);
  EXPECT_EQ(MessageOf<EListError>([&] { list.Get(5); }), "List index out of bounds (5)");
  EXPECT_THROW(list.Get(-1), EListError);
  EXPECT_THROW(list.Insert(2, &b), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  list.Clear();
  EXPECT_THROW(list.First(), EListError);
  EXPECT_THROW(list.Last(), EListError);
}
