#include "XMLParser/framework/NodeBlocks.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace XMLParser {

namespace {

// Under AddressSanitizer every object comes from operator new, so that the
// sanitizer sees each node's use after its release.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CutFromBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool CutFromBlocks = false;
#else
constexpr bool CutFromBlocks = true;
#endif
#else
constexpr bool CutFromBlocks = true;
#endif

constexpr std::size_t BlockSize = 65536;
constexpr std::size_t Alignment = alignof(void*);
constexpr std::size_t LargestCut = 512;
// Counted for the block while its thread still cuts from it, so that the
// block outlives the release of everything cut so far.
constexpr std::int64_t CuttingHold = std::int64_t{1} << 40;

struct TBlock {
  std::atomic<std::int64_t> Live{CuttingHold};
};

std::size_t rounded(std::size_t size) { return (size + Alignment - 1) & ~(Alignment - 1); }

// Each object is preceded by its block's address.
TBlock*& blockOf(void* object) {
  return *reinterpret_cast<TBlock**>(static_cast<char*>(object) - sizeof(TBlock*));
}

void release(TBlock* block, std::int64_t count) noexcept {
  if (block->Live.fetch_sub(count, std::memory_order_acq_rel) == count) {
    block->~TBlock();
    std::free(block);
  }
}

// Where a thread cuts: its block, the next free byte, and how many objects
// it cut from the block, to be added to the block's count when the thread
// moves on. Trivially destructible, so that reaching it costs no check of
// its construction; the retirer below gives its block back at thread exit.
struct TCursor {
  char* Next;
  char* End;
  TBlock* Block;
  std::int64_t Cut;
  // How many cutting scopes are open on the thread.
  int Scopes;
};

thread_local TCursor Cursor{};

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

// After room for the block's address, at a pointer's alignment; an object
// whose size is a multiple of 16 may need 16 and gets it.
std::uintptr_t placeFor(const char* next, std::size_t size) {
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(next) + sizeof(TBlock*);
  return (size & 15) == 0 ? at + (at & 8) : at;
}

void* cutAt(TCursor& cursor, std::uintptr_t at, std::size_t size) {
  char* object = reinterpret_cast<char*>(at);
  cursor.Next = object + size;
  ++cursor.Cut;
  blockOf(object) = cursor.Block;
  return object;
}

void* cutFromNewBlock(TCursor& cursor, std::size_t size) {
  void* memory = std::malloc(BlockSize);
  if (memory == nullptr) throw std::bad_alloc();
  Retirer.arm();
  retire(cursor);
  cursor.Block = new (memory) TBlock;
  cursor.Next = static_cast<char*>(memory) + sizeof(TBlock);
  cursor.End = static_cast<char*>(memory) + BlockSize;
  return cutAt(cursor, placeFor(cursor.Next, size), size);
}

// An object made outside a cutting scope: its own allocation, with room
// before it for a nil block address and for a 16-byte alignment.
constexpr std::size_t AloneHeader = 16;

void* allocateAlone(std::size_t size) {
  void* object = static_cast<char*>(::operator new(size + AloneHeader)) + AloneHeader;
  blockOf(object) = nullptr;
  return object;
}

// Everything but a cut from the current block (size rounded), out of
// line.
[[gnu::noinline]] void* allocateSlowly(std::size_t size) {
  if (!CutFromBlocks || size > LargestCut) return ::operator new(size);
  TCursor& cursor = Cursor;
  return cursor.Scopes > 0 ? cutFromNewBlock(cursor, size) : allocateAlone(size);
}

}  // namespace

void* AllocateFromBlock(std::size_t size) {
  size = rounded(size);
  TCursor& cursor = Cursor;
  if (CutFromBlocks && size <= LargestCut && cursor.Scopes > 0) {
    const std::uintptr_t at = placeFor(cursor.Next, size);
    if (at + size <= reinterpret_cast<std::uintptr_t>(cursor.End)) return cutAt(cursor, at, size);
  }
  return allocateSlowly(size);
}

void ReleaseToBlock(void* object, std::size_t size) noexcept {
  if (object == nullptr) return;
  if (!CutFromBlocks || rounded(size) > LargestCut) {
    ::operator delete(object);
  } else if (TBlock* block = blockOf(object)) {
    release(block, 1);
  } else {
    ::operator delete(static_cast<char*>(object) - AloneHeader);
  }
}

TBlockCutting::TBlockCutting() { ++Cursor.Scopes; }
TBlockCutting::~TBlockCutting() { --Cursor.Scopes; }

}  // namespace XMLParser
