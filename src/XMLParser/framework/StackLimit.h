#pragma once

#include <cstddef>
#include <cstdint>

namespace XMLParser {

// Guards recursive descent against the stack of the calling thread: parsers
// take a floor once per parse and stop before a frame falls below it, so
// deep input raises an error instead of overflowing the stack, whatever the
// thread's stack size and build flags.
class TStackLimit {
 public:
  // The floor lies `reserve` bytes above the lowest address of the current
  // thread's stack; a stack that cannot be inspected sets no floor.
  explicit TStackLimit(std::size_t reserve);

  bool Reached() const {
    return Floor != 0 && reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < Floor;
  }

 private:
  std::uintptr_t Floor = 0;
};

}  // namespace XMLParser
