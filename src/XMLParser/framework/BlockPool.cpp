#include "XMLParser/framework/BlockPool.h"

#include <array>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define XMLPARSER_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XMLPARSER_POOL_BYPASSED 1
#endif
#endif

namespace XMLParser {

#if defined(XMLPARSER_POOL_BYPASSED)

void* AllocatePoolBlock(std::size_t size) { return ::operator new(size); }

void FreePoolBlock(void* block, std::size_t) noexcept { ::operator delete(block); }

std::size_t PoolBlockSize(std::size_t size) noexcept { return size; }

#else

namespace {

// Sizes are rounded up to a multiple of the granule, which is the
// alignment of every block: that of pointers, the strictest member of the
// pooled classes (over-aligned ones take the aligned operator new).
constexpr std::size_t kGranule = alignof(void*);
constexpr std::size_t kLargest = 256;
constexpr std::size_t kClasses = kLargest / kGranule;
constexpr std::size_t kSlabSize = 256 * 1024;

struct TFreeBlock {
  TFreeBlock* Next;
};

using TFreeLists = std::array<TFreeBlock*, kClasses>;

std::size_t ClassOf(std::size_t size) { return (size - 1) / kGranule; }

// Prepends the chain that starts at first to list.
void Prepend(TFreeBlock*& list, TFreeBlock* first) {
  if (first == nullptr) return;
  if (list != nullptr) {
    TFreeBlock* last = first;
    while (last->Next != nullptr) last = last->Next;
    last->Next = list;
  }
  list = first;
}

// What threads share: the slabs, and the free blocks of threads that ended.
// Never destroyed, so that blocks freed during the program's exit still
// have a place to go.
struct TDepot {
  std::mutex Lock;
  TFreeLists Free{};
  std::vector<void*> Slabs;
};

TDepot& Depot() {
  static TDepot* depot = new TDepot;
  return *depot;
}

char* NewSlab() {
  TDepot& depot = Depot();
  char* slab = static_cast<char*>(::operator new(kSlabSize));
  std::lock_guard<std::mutex> lock(depot.Lock);
  depot.Slabs.push_back(slab);
  return slab;
}

// A thread's own free lists and the rest of its current slab.
struct TThreadCache {
  TFreeLists Free{};
  char* Bump = nullptr;
  char* BumpEnd = nullptr;

  ~TThreadCache();

  void* Allocate(std::size_t klass) {
    TFreeBlock* block = Free[klass];
    if (block != nullptr) {
      Free[klass] = block->Next;
      return block;
    }
    return Refill(klass);
  }

  void Release(void* block, std::size_t klass) {
    auto* freed = static_cast<TFreeBlock*>(block);
    freed->Next = Free[klass];
    Free[klass] = freed;
  }

  // A new block of the current slab, else the blocks other threads left,
  // else a block of a new slab.
  void* Refill(std::size_t klass) {
    const std::size_t size = (klass + 1) * kGranule;
    if (static_cast<std::size_t>(BumpEnd - Bump) < size) {
      TDepot& depot = Depot();
      {
        std::lock_guard<std::mutex> lock(depot.Lock);
        std::swap(Free[klass], depot.Free[klass]);
      }
      if (Free[klass] != nullptr) return Allocate(klass);
      Bump = NewSlab();
      BumpEnd = Bump + kSlabSize;
    }
    void* block = Bump;
    Bump += size;
    return block;
  }
};

// Set once this thread's cache is gone (its destructor ran during the
// thread's exit): blocks freed later go to the depot directly.
thread_local bool tCacheGone = false;
thread_local TThreadCache tCache;

TThreadCache::~TThreadCache() {
  TDepot& depot = Depot();
  std::lock_guard<std::mutex> lock(depot.Lock);
  for (std::size_t klass = 0; klass < kClasses; ++klass) Prepend(depot.Free[klass], Free[klass]);
  tCacheGone = true;
}

}  // namespace

void* AllocatePoolBlock(std::size_t size) {
  if (size == 0 || size > kLargest || tCacheGone) return ::operator new(size);
  return tCache.Allocate(ClassOf(size));
}

std::size_t PoolBlockSize(std::size_t size) noexcept {
  return size == 0 || size > kLargest ? size : (ClassOf(size) + 1) * kGranule;
}

void FreePoolBlock(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
  } else if (!tCacheGone) {
    tCache.Release(block, ClassOf(size));
  } else {
    TDepot& depot = Depot();
    std::lock_guard<std::mutex> lock(depot.Lock);
    static_cast<TFreeBlock*>(block)->Next = depot.Free[ClassOf(size)];
    depot.Free[ClassOf(size)] = static_cast<TFreeBlock*>(block);
  }
}

#endif

}  // namespace XMLParser
