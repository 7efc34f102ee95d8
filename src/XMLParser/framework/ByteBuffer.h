#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace XMLParser {

// A growable block of bytes. Unlike a vector it can grow without
// zero-filling bytes that are written at once anyway, and it grows with
// realloc, which large blocks move by remapping pages, not by copying.
class TByteBuffer {
 public:
  std::size_t size() const { return Length; }
  char* data() { return Bytes.get(); }
  const char* data() const { return Bytes.get(); }

  // The size becomes newSize; bytes added are zero.
  void resize(std::size_t newSize);
  // The size becomes newSize; bytes added are undefined until written, for
  // a caller that writes them at once.
  void resizeUninitialized(std::size_t newSize);
  void clear() { Length = 0; }
  void swap(TByteBuffer& other) noexcept;

 private:
  struct Free {
    void operator()(char* bytes) const { std::free(bytes); }
  };
  void reserve(std::size_t capacity);

  std::unique_ptr<char, Free> Bytes;
  std::size_t Length = 0;
  std::size_t Capacity = 0;
};

}  // namespace XMLParser
