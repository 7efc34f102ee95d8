#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "XMLParser/framework/NodeBlocks.h"

using namespace XMLParser;

namespace {

// Fills each object with its own byte, so that overlapping objects show.
std::vector<void*> cutMany(std::size_t count, std::size_t size) {
  std::vector<void*> objects;
  for (std::size_t i = 0; i < count; ++i) {
    objects.push_back(AllocateFromBlock(size));
    std::memset(objects.back(), static_cast<int>(i & 0xFF), size);
  }
  return objects;
}

bool intact(const std::vector<void*>& objects, std::size_t size) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(objects[i]);
    for (std::size_t b = 0; b < size; ++b)
      if (bytes[b] != (i & 0xFF)) return false;
  }
  return true;
}

}  // namespace

// Enough objects for many blocks, of a node's size and of a size too large
// for a block; released in another order than they were cut.
TEST(NodeBlocks, ObjectsDoNotOverlapAndAreReleasedInAnyOrder) {
  const TBlockCutting cutting;
  for (const std::size_t size : {std::size_t{88}, std::size_t{136}, std::size_t{4000}}) {
    std::vector<void*> objects = cutMany(5000, size);
    EXPECT_TRUE(intact(objects, size)) << size;
    for (std::size_t i = 0; i < objects.size(); i += 2) ReleaseToBlock(objects[i], size);
    for (std::size_t i = 1; i < objects.size(); i += 2) ReleaseToBlock(objects[i], size);
  }
}

// In a cutting scope and outside one.
TEST(NodeBlocks, SizesOfSixteenAreAlignedToSixteen) {
  std::vector<void*> eights;
  std::vector<void*> sixteens;
  for (int i = 0; i < 200; ++i) {
    std::unique_ptr<TBlockCutting> cutting(i < 100 ? new TBlockCutting : nullptr);
    eights.push_back(AllocateFromBlock(88));
    sixteens.push_back(AllocateFromBlock(96));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(eights.back()) % 8, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sixteens.back()) % 16, 0u);
  }
  for (void* object : eights) ReleaseToBlock(object, 88);
  for (void* object : sixteens) ReleaseToBlock(object, 96);
}

// The thread that cut the objects ends before they are released, on
// another thread.
TEST(NodeBlocks, ObjectsOutliveTheirThreadAndAreReleasedOnAnother) {
  std::vector<void*> objects;
  std::thread cutter([&] {
    const TBlockCutting cutting;
    objects = cutMany(3000, 96);
  });
  cutter.join();
  EXPECT_TRUE(intact(objects, 96));
  std::thread releaser([&] {
    for (void* object : objects) ReleaseToBlock(object, 96);
  });
  releaser.join();
  const TBlockCutting cutting;
  std::vector<void*> again = cutMany(3000, 96);
  EXPECT_TRUE(intact(again, 96));
  for (void* object : again) ReleaseToBlock(object, 96);
}

// Objects made one at a time, outside a cutting scope, and objects cut from
// blocks are released alike, in or out of a scope.
TEST(NodeBlocks, ObjectsMadeInAndOutOfACuttingScopeAreReleasedAlike) {
  std::vector<void*> alone = cutMany(1000, 88);
  std::vector<void*> cut;
  {
    const TBlockCutting cutting;
    cut = cutMany(1000, 88);
    for (void* object : alone) ReleaseToBlock(object, 88);
  }
  EXPECT_TRUE(intact(cut, 88));
  for (void* object : cut) ReleaseToBlock(object, 88);
}

// More blocks than are kept with their memory once freed: the rest give
// their pages back, and cutting from them again still works.
TEST(NodeBlocks, BlocksWhosePagesWentBackAreCutAgain) {
  const std::size_t count = 1200 * 65536 / 256;
  for (int round = 0; round < 2; ++round) {
    const TBlockCutting cutting;
    std::vector<void*> objects = cutMany(count, 256);
    EXPECT_TRUE(intact(objects, 256)) << round;
    for (void* object : objects) ReleaseToBlock(object, 256);
  }
}
