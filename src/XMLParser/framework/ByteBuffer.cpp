#include "XMLParser/framework/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace XMLParser {

void TByteBuffer::resize(std::size_t newSize) {
  const std::size_t oldSize = Length;
  resizeUninitialized(newSize);
  if (newSize > oldSize) std::memset(data() + oldSize, 0, newSize - oldSize);
}

void TByteBuffer::resizeUninitialized(std::size_t newSize) {
  if (newSize > Capacity) reserve(std::max(newSize, Capacity + Capacity / 2));
  Length = newSize;
}

void TByteBuffer::swap(TByteBuffer& other) noexcept {
  Bytes.swap(other.Bytes);
  std::swap(Length, other.Length);
  std::swap(Capacity, other.Capacity);
}

void TByteBuffer::reserve(std::size_t capacity) {
  void* grown = std::realloc(Bytes.get(), capacity);
  if (grown == nullptr) throw std::bad_alloc();
  Bytes.release();
  Bytes.reset(static_cast<char*>(grown));
  Capacity = capacity;
}

}  // namespace XMLParser
