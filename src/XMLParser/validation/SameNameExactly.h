#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace XMLParser {

namespace detail {

template <class Word>
Word LoadWord(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace detail

// a == b for the short names that validation compares once or more per
// node: a few word comparisons (the last one overlapping) beat a call of
// memcmp and a loop over bytes.
inline bool SameNameExactly(const std::string& a, const std::string& b) {
  using detail::LoadWord;
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (size >= 8) {
    for (std::size_t i = 0; i + 8 < size; i += 8) {
      if (LoadWord<std::uint64_t>(x + i) != LoadWord<std::uint64_t>(y + i)) return false;
    }
    return LoadWord<std::uint64_t>(x + size - 8) == LoadWord<std::uint64_t>(y + size - 8);
  }
  if (size >= 4) {
    return LoadWord<std::uint32_t>(x) == LoadWord<std::uint32_t>(y) &&
           LoadWord<std::uint32_t>(x + size - 4) == LoadWord<std::uint32_t>(y + size - 4);
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

// A hash of every byte of a name, inline for the tables that validation
// consults once or more per node: FNV-1a, folded so that the low bits a
// table of a power-of-two size uses see every byte.
inline std::size_t NameBytesHash(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

}  // namespace XMLParser
