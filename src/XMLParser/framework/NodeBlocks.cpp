#include "XMLParser/framework/NodeBlocks.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace XMLParser {

namespace NodeBlocks {

#if defined(__GNUC__)
__thread TCursor Cursor;
#else
thread_local TCursor Cursor;
#endif

namespace {

constexpr std::size_t BlockSize = 65536;
// Counted for the block while its thread still cuts from it, so that the
// block outlives the release of everything cut so far.
constexpr std::int64_t CuttingHold = std::int64_t{1} << 40;

// Each object is preceded by its block's address (nil for an object made
// alone).
void*& blockOf(void* object) { return static_cast<void**>(object)[-1]; }

void release(void* block, std::int64_t count) noexcept {
  if (static_cast<TLiveCount*>(block)->fetch_sub(count, std::memory_order_acq_rel) == count) FreeBlock(block);
}

void retire(TCursor& cursor) noexcept {
  if (cursor.Block == nullptr) return;
  release(cursor.Block, CuttingHold - cursor.Cut);
  cursor.Block = nullptr;
  cursor.Next = cursor.End = nullptr;
  cursor.Cut = 0;
}

// Retires the thread's block when the thread ends. Reached only when a block
// is taken, which is what registers its destruction.
struct TRetirer {
  TRetirer() = default;
  TRetirer(const TRetirer&) = delete;
  TRetirer& operator=(const TRetirer&) = delete;
  ~TRetirer() { retire(Cursor); }
  void arm() noexcept {}
};

thread_local TRetirer Retirer;

void* cutFromNewBlock(TCursor& cursor, std::size_t size) {
  void* memory = std::malloc(BlockSize);
  if (memory == nullptr) throw std::bad_alloc();
  Retirer.arm();
  retire(cursor);
  cursor.Block = new (memory) TLiveCount{CuttingHold};
  cursor.Next = static_cast<char*>(memory) + sizeof(TLiveCount);
  cursor.End = static_cast<char*>(memory) + BlockSize;
  return AllocateFromBlock(size);
}

// An object made outside a cutting scope: its own allocation, with room
// before it for a nil block address and for a 16-byte alignment.
constexpr std::size_t AloneHeader = 16;

void* allocateAlone(std::size_t size) {
  void* object = static_cast<char*>(::operator new(size + AloneHeader)) + AloneHeader;
  blockOf(object) = nullptr;
  return object;
}

}  // namespace

void* AllocateSlowly(std::size_t size) {
  if (!CutFromBlocks || size > LargestCut) return ::operator new(size);
  return Cursor.Scopes > 0 ? cutFromNewBlock(Cursor, size) : allocateAlone(size);
}

void FreeBlock(void* block) noexcept {
  static_cast<TLiveCount*>(block)->~TLiveCount();
  std::free(block);
}

void ReleaseSlowly(void* object, std::size_t size) noexcept {
  if (object == nullptr) return;
  if (!CutFromBlocks || Rounded(size) > LargestCut) {
    ::operator delete(object);
  } else {
    ::operator delete(static_cast<char*>(object) - AloneHeader);
  }
}

}  // namespace NodeBlocks

TBlockCutting::TBlockCutting() { ++NodeBlocks::Cursor.Scopes; }
TBlockCutting::~TBlockCutting() { --NodeBlocks::Cursor.Scopes; }

}  // namespace XMLParser
