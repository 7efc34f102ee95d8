#pragma once

#include <array>
#include <cstddef>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace XMLParser {

// A small set of bytes searched for in text: the listed bytes and, when
// Controls is set, every byte below 32. Scanning for the first member
// checks 16 bytes at a time where the processor has the instructions for
// it, one byte at a time elsewhere and for the tail.
template <bool Controls, std::size_t N>
class TByteSet {
 public:
  constexpr explicit TByteSet(const std::array<char, N>& bytes) : Bytes(bytes) {
    for (std::size_t code = 0; code < 32; ++code) Members[code] = Controls;
    for (char member : Bytes) Members[static_cast<unsigned char>(member)] = true;
  }

  bool contains(char c) const { return Members[static_cast<unsigned char>(c)]; }

  // The first member in [at, end), or end when there is none.
  const char* findFirst(const char* at, const char* end) const {
#if defined(__SSE2__)
    while (end - at >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const int mask = _mm_movemask_epi8(Matches(block, std::make_index_sequence<N>{}));
      if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
      at += 16;
    }
#endif
    while (at < end && !contains(*at)) ++at;
    return at;
  }

 private:
  std::array<char, N> Bytes;
  std::array<bool, 256> Members{};

#if defined(__SSE2__)
  template <std::size_t... I>
  __m128i Matches(__m128i block, std::index_sequence<I...>) const {
    __m128i hit = _mm_setzero_si128();
    if (Controls) {
      // Unsigned block <= 31 exactly where min(block, 31) equals block.
      hit = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(31)), block);
    }
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes[I])))), ...);
    return hit;
  }
#endif
};

}  // namespace XMLParser
