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
    for (std::size_t i = 0; i <= N; ++i) {
      for (char& repeated : Repeated[i].Bytes) repeated = i < N ? Bytes[i] : LastControl;
    }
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

  // findFirst that also copies the bytes before the member to out, which
  // advances past them. Blocks of 16 are stored whole, so out must have room
  // for as many bytes as [at, end) holds.
  const char* copyUntilFirst(const char* at, const char* end, char*& out) const {
#if defined(__SSE2__)
    while (end - at >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
      const int mask = _mm_movemask_epi8(Matches(block, std::make_index_sequence<N>{}));
      if (mask != 0) {
        const int before = __builtin_ctz(static_cast<unsigned>(mask));
        out += before;
        return at + before;
      }
      at += 16;
      out += 16;
    }
#endif
    while (at < end && !contains(*at)) *out++ = *at++;
    return at;
  }

 private:
  static constexpr char LastControl = 31;
  // Each listed byte, then the last control, 16 times over: a scan loads
  // them as they stand instead of spreading each byte over a register.
  struct alignas(16) TRepeated {
    char Bytes[16];
  };

  std::array<char, N> Bytes;
  std::array<bool, 256> Members{};
  std::array<TRepeated, N + 1> Repeated{};

#if defined(__SSE2__)
  template <std::size_t... I>
  __m128i Matches(__m128i block, std::index_sequence<I...>) const {
    __m128i hit = _mm_setzero_si128();
    if (Controls) {
      // Unsigned block <= 31 exactly where min(block, 31) equals block.
      hit = _mm_cmpeq_epi8(_mm_min_epu8(block, RepeatedAt(N)), block);
    }
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, RepeatedAt(I)))), ...);
    return hit;
  }
  __m128i RepeatedAt(std::size_t i) const {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(Repeated[i].Bytes));
  }
#endif
};

}  // namespace XMLParser
