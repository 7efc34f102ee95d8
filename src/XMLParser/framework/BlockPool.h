#pragma once

#include <cstddef>
#include <new>

namespace XMLParser {

// Memory for the many small objects of a tree. Blocks of a few sizes are
// carved from large slabs and kept on free lists for reuse, so allocating
// or freeing one costs a few instructions instead of a call of the general
// allocator, and carries no allocator header. Each thread keeps lists of
// its own and hands them on when it ends; a block may be freed on any
// thread. Larger sizes go to the global operator new. Slabs are kept for
// reuse until the program ends. Under AddressSanitizer every block comes
// from the global operator new, so that misuse of freed objects is found.
void* AllocatePoolBlock(std::size_t size);
void FreePoolBlock(void* block, std::size_t size) noexcept;
// The bytes a block for size takes, so that memory of that many bytes from
// elsewhere may be freed into the pool as a block of that size.
std::size_t PoolBlockSize(std::size_t size) noexcept;

// Gives a class and everything derived from it pool memory; a virtual
// destructor hands every object its own size back.
class TPoolAllocated {
 public:
  static void* operator new(std::size_t size) { return AllocatePoolBlock(size); }
  static void operator delete(void* block, std::size_t size) noexcept { FreePoolBlock(block, size); }
  // The other forms of new that a class-specific one would hide. A
  // nothrow new takes global memory of a whole block's size, which the
  // pool can take back when the object is deleted; when the constructor
  // fails, the memory goes back where it came from.
  static void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(PoolBlockSize(size), tag);
  }
  static void operator delete(void* block, const std::nothrow_t&) noexcept { ::operator delete(block); }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}
  // Over-aligned subclasses are rare: they use the global functions.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::align_val_t align) noexcept {
    ::operator delete(block, align);
  }
};

}  // namespace XMLParser
