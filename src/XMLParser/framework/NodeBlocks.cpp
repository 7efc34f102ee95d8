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

// The block a thread cuts from. The objects it cut are counted here and
// added to the block's count when the thread moves on.
class TCutter {
 public:
  TCutter() = default;
  TCutter(const TCutter&) = delete;
  TCutter& operator=(const TCutter&) = delete;
  ~TCutter() { retire(); }

  void* cut(std::size_t size) {
    char* at = placeFor(size);
    if (at > End || static_cast<std::size_t>(End - at) < size) {
      refill();
      at = placeFor(size);
    }
    Next = at + size;
    ++Cut;
    blockOf(at) = Block;
    return at;
  }

 private:
  // After room for the block's address, at a pointer's alignment; an object
  // whose size is a multiple of 16 may need 16 and gets it.
  char* placeFor(std::size_t size) const {
    char* at = Next + sizeof(TBlock*);
    return at + ((size & 15) == 0 ? (reinterpret_cast<std::uintptr_t>(at) & 8) : 0);
  }

  void refill() {
    void* memory = std::malloc(BlockSize);
    if (memory == nullptr) throw std::bad_alloc();
    retire();
    Block = new (memory) TBlock;
    Next = static_cast<char*>(memory) + sizeof(TBlock);
    End = static_cast<char*>(memory) + BlockSize;
  }

  void retire() noexcept {
    if (Block == nullptr) return;
    release(Block, CuttingHold - Cut);
    Block = nullptr;
    Next = End = nullptr;
    Cut = 0;
  }

  TBlock* Block = nullptr;
  char* Next = nullptr;
  char* End = nullptr;
  std::int64_t Cut = 0;
};

thread_local TCutter Cutter;
thread_local int CuttingScopes = 0;

// An object made outside a cutting scope: its own allocation, with room
// before it for a nil block address and for a 16-byte alignment.
constexpr std::size_t AloneHeader = 16;

void* allocateAlone(std::size_t size) {
  void* object = static_cast<char*>(::operator new(size + AloneHeader)) + AloneHeader;
  blockOf(object) = nullptr;
  return object;
}

}  // namespace

void* AllocateFromBlock(std::size_t size) {
  size = rounded(size);
  if (!CutFromBlocks || size > LargestCut) return ::operator new(size);
  return CuttingScopes > 0 ? Cutter.cut(size) : allocateAlone(size);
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

TBlockCutting::TBlockCutting() { ++CuttingScopes; }
TBlockCutting::~TBlockCutting() { --CuttingScopes; }

}  // namespace XMLParser
