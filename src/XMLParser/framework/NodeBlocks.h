#pragma once

#include <cstddef>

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
void* AllocateFromBlock(std::size_t size);
// Releases what AllocateFromBlock gave for the same size.
void ReleaseToBlock(void* object, std::size_t size) noexcept;

// Objects made on this thread while one lives are cut from blocks; scopes
// nest.
class TBlockCutting {
 public:
  TBlockCutting();
  ~TBlockCutting();
  TBlockCutting(const TBlockCutting&) = delete;
  TBlockCutting& operator=(const TBlockCutting&) = delete;
};

}  // namespace XMLParser
