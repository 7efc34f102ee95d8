#include "XMLParser/framework/NodeBlocks.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define XMLPARSER_RESERVES_RANGE 1
#endif

namespace XMLParser {

namespace NodeBlocks {

#if defined(__GNUC__)
__thread TCursor Cursor;
#else
thread_local TCursor Cursor;
#endif

TRange Range;

namespace {

// Counted for the block while its thread still cuts from it, so that the
// block outlives the release of everything cut so far.
constexpr std::int64_t CuttingHold = std::int64_t{1} << 40;

// Freed blocks kept with their memory (64 MB), so that the next parse finds
// its pages already there; beyond that many their pages go back to the
// system, so that a deleted large tree does not stay resident.
constexpr std::size_t WarmBlocksKept = 1024;

// Freed blocks, chained through their first word.
class TBlockStack {
 public:
  void push(void* block) noexcept {
    *static_cast<void**>(block) = Top;
    Top = block;
    ++Count;
  }
  void* pop() noexcept {
    void* block = Top;
    if (block != nullptr) {
      Top = *static_cast<void**>(block);
      --Count;
    }
    return block;
  }
  std::size_t size() const noexcept { return Count; }

 private:
  void* Top = nullptr;
  std::size_t Count = 0;
};

// The blocks of the reserved range: those never cut yet lie from Fresh on;
// freed ones wait with their memory (warm) or without it (cold).
class TBlockStore {
 public:
  void* take() {
    std::lock_guard<std::mutex> hold(Lock);
    if (!Reserved) reserve();
    if (void* block = Warm.pop()) return block;
    if (void* block = Cold.pop()) return block;
    if (Fresh == RangeEnd) return nullptr;
    void* block = reinterpret_cast<void*>(Fresh);
    Fresh += BlockSize;
    return block;
  }

  void give(void* block) noexcept {
    std::lock_guard<std::mutex> hold(Lock);
    if (Warm.size() < WarmBlocksKept) {
      Warm.push(block);
    } else {
      forget(block);
      Cold.push(block);
    }
  }

 private:
  // Address space only: pages take memory when first written.
  void reserve() {
    Reserved = true;
#ifdef XMLPARSER_RESERVES_RANGE
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_NORESERVE
    flags |= MAP_NORESERVE;
#endif
    for (int shift = sizeof(void*) >= 8 ? 36 : 29; shift >= 24; shift -= 3) {
      const std::size_t size = std::size_t{1} << shift;
      void* start = mmap(nullptr, size + BlockSize, PROT_READ | PROT_WRITE, flags, -1, 0);
      if (start == MAP_FAILED) continue;
      const std::uintptr_t first =
          (reinterpret_cast<std::uintptr_t>(start) + BlockSize - 1) & ~(BlockSize - 1);
      Fresh = first;
      RangeEnd = first + size;
      Range.Start.store(first, std::memory_order_relaxed);
      Range.Size.store(size, std::memory_order_release);
      return;
    }
#endif
  }

  static void forget(void* block) noexcept {
#ifdef XMLPARSER_RESERVES_RANGE
    madvise(block, BlockSize, MADV_DONTNEED);
#else
    (void)block;
#endif
  }

  std::mutex Lock;
  bool Reserved = false;
  std::uintptr_t Fresh = 0;
  std::uintptr_t RangeEnd = 0;
  TBlockStack Warm;
  TBlockStack Cold;
};

// Never destroyed: objects may be released after static destruction began.
TBlockStore& Store() {
  static TBlockStore* store = new TBlockStore;
  return *store;
}

void retire(TCursor& cursor) noexcept {
  if (cursor.Block == nullptr) return;
  if (static_cast<TLiveCount*>(cursor.Block)
          ->fetch_sub(CuttingHold - cursor.Cut, std::memory_order_acq_rel) == CuttingHold - cursor.Cut) {
    FreeBlock(cursor.Block);
  }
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

// Without a block (no range, or all of it in use) the object is made alone.
void* cutFromNewBlock(TCursor& cursor, std::size_t size) {
  void* memory = Store().take();
  if (memory == nullptr) return ::operator new(size);
  Retirer.arm();
  retire(cursor);
  cursor.Block = new (memory) TLiveCount{CuttingHold};
  cursor.Next = static_cast<char*>(memory) + sizeof(TLiveCount);
  cursor.End = static_cast<char*>(memory) + BlockSize;
  return AllocateFromBlock(size);
}

}  // namespace

void* AllocateSlowly(std::size_t size) {
  if (!CutFromBlocks || size > LargestCut || Cursor.Scopes == 0) return ::operator new(size);
  return cutFromNewBlock(Cursor, size);
}

void FreeBlock(void* block) noexcept {
  static_cast<TLiveCount*>(block)->~TLiveCount();
  Store().give(block);
}

}  // namespace NodeBlocks

TBlockCutting::TBlockCutting() { ++NodeBlocks::Cursor.Scopes; }
TBlockCutting::~TBlockCutting() { --NodeBlocks::Cursor.Scopes; }

}  // namespace XMLParser
