#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace XMLParser {

// The bytes at `bytes` as a word, at any alignment.
template <class Word>
Word LoadWord(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Whether the length bytes at a and b are equal. For the short names that
// are compared once or more per node: a few word comparisons, the last one
// overlapping, beat a call of memcmp, and read nothing outside either text.
inline bool SameBytes(const char* a, const char* b, std::size_t length) {
  if (length >= 8) {
    for (std::size_t i = 0; i + 8 < length; i += 8) {
      if (LoadWord<std::uint64_t>(a + i) != LoadWord<std::uint64_t>(b + i)) return false;
    }
    return LoadWord<std::uint64_t>(a + length - 8) == LoadWord<std::uint64_t>(b + length - 8);
  }
  if (length >= 4) {
    return LoadWord<std::uint32_t>(a) == LoadWord<std::uint32_t>(b) &&
           LoadWord<std::uint32_t>(a + length - 4) == LoadWord<std::uint32_t>(b + length - 4);
  }
  if (length >= 2) {
    return LoadWord<std::uint16_t>(a) == LoadWord<std::uint16_t>(b) &&
           LoadWord<std::uint16_t>(a + length - 2) == LoadWord<std::uint16_t>(b + length - 2);
  }
  return length == 0 || *a == *b;
}

}  // namespace XMLParser
