#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace XMLParser {

// Memory for the nodes of trees: while a TBlockCutting lives on a thread
// (the parser holds one), small objects are cut from blocks of that
// thread's own, one after the other, so a tree built at once lies packed in
// the order it was built and costs no allocator call per node. Each object
// is still released on its own, from any thread: it is preceded by its
// block's address, and a block is freed once its last object is released
// and its thread has moved on to another block. Objects made one at a time
// outside such a scope (a tree edited for long) come from operator new, so
// that the nodes an edit keeps never hold whole blocks. An object is
// aligned as any type of its size needs (16 for a multiple of 16, else 8).
// Objects too large for a block come from operator new.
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

constexpr std::size_t Rounded(std::size_t size) {
  return (size + alignof(void*) - 1) & ~(alignof(void*) - 1);
}

// Where a thread cuts: its block, the next free byte, and how many objects
// it cut from the block, to be added to the block's count when the thread
// moves on.
struct TCursor {
  char* Next;
  char* End;
  // The block, whose address precedes each object cut from it.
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

// A block starts with the count of its objects still to be released.
using TLiveCount = std::atomic<std::int64_t>;

// Everything but a cut from the current block, for a size already rounded.
void* AllocateSlowly(std::size_t size);
// Frees a block whose last object was released.
void FreeBlock(void* block) noexcept;
// Everything but the release of an object cut from a block.
void ReleaseSlowly(void* object, std::size_t size) noexcept;

}  // namespace NodeBlocks

// Inline, so that a node's size is known where it is cut.
inline void* AllocateFromBlock(std::size_t size) {
  size = NodeBlocks::Rounded(size);
  NodeBlocks::TCursor& cursor = NodeBlocks::Cursor;
  if (NodeBlocks::CutFromBlocks && size <= NodeBlocks::LargestCut && cursor.Scopes > 0) {
    // After room for the block's address, at a pointer's alignment; an
    // object whose size is a multiple of 16 may need 16 and gets it.
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(cursor.Next) + sizeof(void*);
    if ((size & 15) == 0) at += at & 8;
    if (at + size <= reinterpret_cast<std::uintptr_t>(cursor.End)) {
      char* object = reinterpret_cast<char*>(at);
      cursor.Next = object + size;
      ++cursor.Cut;
      reinterpret_cast<void**>(object)[-1] = cursor.Block;
      return object;
    }
  }
  return NodeBlocks::AllocateSlowly(size);
}

// Inline, so that a node's release costs one count and no call.
inline void ReleaseToBlock(void* object, std::size_t size) noexcept {
  if (NodeBlocks::CutFromBlocks && object != nullptr && NodeBlocks::Rounded(size) <= NodeBlocks::LargestCut) {
    if (void* block = static_cast<void**>(object)[-1]) {
      if (static_cast<NodeBlocks::TLiveCount*>(block)->fetch_sub(1, std::memory_order_acq_rel) == 1) {
        NodeBlocks::FreeBlock(block);
      }
      return;
    }
  }
  NodeBlocks::ReleaseSlowly(object, size);
}

}  // namespace XMLParser
