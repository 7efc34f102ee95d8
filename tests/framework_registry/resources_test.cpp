/*
 * Checks that a resource table finds entries by kind and name together, and that the name's case
 * does not matter.
 */
#include "XMLParser/framework/Resources.h"

#include <gtest/gtest.h>

using namespace XMLParser;

namespace {

const unsigned char Bitmap[] = {1, 2};
const unsigned char Icon[] = {3};

TEST(ResourceTable, FindsByKindAndNameIgnoringCase) {
  // Both entries share one name, so only the kind can tell them apart.
  const TResourceTable table{{rtBitmap, "PICTURE", Bitmap, sizeof Bitmap},
                             {rtIcon, "PICTURE", Icon, sizeof Icon}};
  const TResource* bitmap = table.Find(rtBitmap, "picture");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Data, Bitmap);
  EXPECT_EQ(bitmap->Size, 2u);
  EXPECT_EQ(table.Find(rtIcon, "Picture")->Data, Icon);
  EXPECT_EQ(table.Find(rtVersion, "PICTURE"), nullptr);
  EXPECT_EQ(table.Find(rtBitmap, "OTHER"), nullptr);
}

}  // namespace
