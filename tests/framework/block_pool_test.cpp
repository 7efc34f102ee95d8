#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "XMLParser/framework/BlockPool.h"

using namespace XMLParser;

namespace {

struct TBlock {
  void* Memory;
  std::size_t Size;
};

}  // namespace

// Blocks live side by side in slabs: each keeps what is written into it
// while its neighbours of every size are written, freed and taken again.
TEST(BlockPool, BlocksOfEverySizeKeepTheirContents) {
  std::vector<TBlock> blocks;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size = 1; size <= 300; size += 7) {
      void* memory = AllocatePoolBlock(size);
      std::memset(memory, static_cast<int>(size & 0xff), size);
      blocks.push_back({memory, size});
    }
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
      FreePoolBlock(blocks[i].Memory, blocks[i].Size);
      blocks[i].Memory = nullptr;
    }
  }
  for (const TBlock& block : blocks) {
    if (block.Memory == nullptr) continue;
    const auto* bytes = static_cast<const unsigned char*>(block.Memory);
    for (std::size_t i = 0; i < block.Size; ++i) ASSERT_EQ(bytes[i], block.Size & 0xff);
    FreePoolBlock(block.Memory, block.Size);
  }
}

// A tree may be freed on another thread than the one that built it, and a
// thread that ends leaves its freed blocks to the threads that remain.
TEST(BlockPool, TreesMoveBetweenThreads) {
  std::unique_ptr<TXMLDocument> built;
  std::thread builder([&] {
    built = std::make_unique<TXMLDocument>();
    TXMLElement* root = built->createElement("root");
    built->setDocumentElement(root);
    for (int i = 0; i < 1000; ++i) root->Nodes->appendChild(built->createElement("child"));
  });
  builder.join();
  std::thread freer([&] { built.reset(); });
  freer.join();
  TXMLDocument doc;
  TXMLElement* root = doc.createElement("root");
  doc.setDocumentElement(root);
  for (int i = 0; i < 2000; ++i) root->Nodes->appendChild(doc.createElement("child"));
  EXPECT_EQ(root->Nodes->length(), 2000);
}

// The class's own new leaves the other forms of new usable on nodes, and
// whatever form made a node, deleting it frees it.
TEST(BlockPool, EveryFormOfNewMakesDeletableNodes) {
  TXMLDocument doc;
  delete new (std::nothrow) TXMLElement("nothrow", &doc);
  alignas(TXMLElement) unsigned char place[sizeof(TXMLElement)];
  auto* placed = new (place) TXMLElement("placed", &doc);
  EXPECT_EQ(placed->Name, "placed");
  placed->~TXMLElement();
  delete new TXMLElement("plain", &doc);
}
