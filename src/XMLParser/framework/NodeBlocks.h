#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace XMLParser {

// Memory for the nodes of trees: while a TBlockCutting lives on a thread
// (the parser holds one), small objects are cut from blocks of that
// thread's own, one after the other, so a tree built at once lies packed in
// the order it was built and costs no allocator call per node. Each object
// is still released on its own, from any thread: the blocks lie in one
// range of address space reserved once per process, so an object's address
// tells whether it was cut and from which block, and a block is reused once
// its last object is released and its thread has moved on to another block.
// Objects made one at a time outside such a scope (a tree edited for long),
// objects too large for a block, and every object once the range is used up
// or where none could be reserved come from operator new, so that the nodes
// an edit keeps never hold whole blocks. An object is aligned as any type
// of its size needs (16 for a multiple of 16, else 8).
inline void* AllocateFromBlock(std::size_t size);
// Releases what AllocateFromBlock gave for the same size.
inline void ReleaseToBlock(void* object, std::size_t size) noexcept;

// Objects made on this thread while one lives are cut from blocks; scopes
// nest.
class TBlockCutting {
 public:
  TBlockCutting();
  ~TBlockCutting();
  TBlockCutting(const TBlockCutting&) = delete;
  TBlockCutting& operator=(const TBlockCutting&) = delete;
};

// What the inline cut needs to see; used by NodeBlocks.cpp alone otherwise.
namespace NodeBlocks {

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

constexpr std::size_t LargestCut = 512;
constexpr std::size_t BlockSize = 65536;

constexpr std::size_t Rounded(std::size_t size) {
  return (size + alignof(void*) - 1) & ~(alignof(void*) - 1);
}

// Where a thread cuts: its block, the next free byte, and how many objects
// it cut from the block, to be added to the block's count when the thread
// moves on.
struct TCursor {
  char* Next;
  char* End;
  void* Block;
  std::int64_t Cut;
  // How many cutting scopes are open on the thread.
  int Scopes;
};

// Plain thread storage where the compiler has it: a trivial object is then
// reached without the check for a construction that thread_local costs in
// every unit reading it. NodeBlocks.cpp gives the block back at thread exit.
#if defined(__GNUC__)
extern __thread TCursor Cursor;
#else
extern thread_local TCursor Cursor;
#endif

// The reserved range, set once before the first block is cut from it; its
// size stays 0 where none was reserved. The size is stored last and read
// first, so that a size seen is a start seen.
struct TRange {
  std::atomic<std::uintptr_t> Start{0};
  std::atomic<std::uintptr_t> Size{0};
};
extern TRange Range;

inline bool WasCut(const void* object) {
  const std::uintptr_t size = Range.Size.load(std::memory_order_acquire);
  return reinterpret_cast<std::uintptr_t>(object) - Range.Start.load(std::memory_order_relaxed) < size;
}

// A block starts with the count of its objects still to be released.
using TLiveCount = std::atomic<std::int64_t>;

// Everything but a cut from the current block, for a size already rounded.
void* AllocateSlowly(std::size_t size);
// Makes a block whose last object was released free for another cut.
void FreeBlock(void* block) noexcept;

}  // namespace NodeBlocks

// Inline, so that a node's size is known where it is cut.
inline void* AllocateFromBlock(std::size_t size) {
  size = NodeBlocks::Rounded(size);
  NodeBlocks::TCursor& cursor = NodeBlocks::Cursor;
  if (NodeBlocks::CutFromBlocks && size <= NodeBlocks::LargestCut && cursor.Scopes > 0) {
    // At a pointer's alignment; an object whose size is a multiple of 16
    // may need 16 and gets it.
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(cursor.Next);
    if ((size & 15) == 0) at += at & 8;
    if (at + size <= reinterpret_cast<std::uintptr_t>(cursor.End)) {
      char* object = reinterpret_cast<char*>(at);
      cursor.Next = object + size;
      ++cursor.Cut;
      return object;
    }
  }
  return NodeBlocks::AllocateSlowly(size);
}

// Inline, so that a node's release costs one count and no call.
inline void ReleaseToBlock(void* object, std::size_t) noexcept {
  if (NodeBlocks::CutFromBlocks && NodeBlocks::WasCut(object)) {
    void* block =
        reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(object) & ~(NodeBlocks::BlockSize - 1));
    if (static_cast<NodeBlocks::TLiveCount*>(block)->fetch_sub(1, std::memory_order_acq_rel) == 1) {
      NodeBlocks::FreeBlock(block);
    }
    return;
  }
  ::operator delete(object);
}

}  // namespace XMLParser
