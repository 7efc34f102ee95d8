#pragma once

#include <cstddef>

namespace XMLParser {

// Memory for the nodes of trees: small objects are cut from blocks of a
// thread's own, one after the other, so a tree built at once lies packed in
// the order it was built and costs no allocator call per node. Each object
// is still released on its own, from any thread: it is preceded by its
// block's address, and a block is freed once its last object is released
// and its thread has moved on to another block. An object is aligned as any
// type of its size needs (16 for a multiple of 16, else 8). Objects too
// large for a block come from operator new.
void* AllocateFromBlock(std::size_t size);
// Releases what AllocateFromBlock gave for the same size.
void ReleaseToBlock(void* object, std::size_t size) noexcept;

}  // namespace XMLParser
