#pragma once

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/lexer/InputBuffer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace XMLParser {

namespace detail {
inline int CountBits(unsigned bits) {
  int count = 0;
  for (; bits != 0; bits &= bits - 1) ++count;
  return count;
}
}  // namespace detail

// The first Stop byte or end mark at or after from, in a block of an input
// buffer (every block ends in an end mark), adding the line feeds before it
// to lines. Reads 16 cells at a time where the processor can: the buffer
// keeps TInputBuffer::ReadAhead readable cells after its last block for it.
// Inlined, so that the count stays in a register, and the stop a constant.
template <char Stop>
[[gnu::always_inline]] inline const char* ScanToStop(const char* from, int& lines) {
#if defined(__SSE2__)
  const __m128i stopCells = _mm_set1_epi8(Stop);
  const __m128i end = _mm_set1_epi8(EndMark);
  const __m128i lineFeed = _mm_set1_epi8('\n');
  for (;;) {
    const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const auto stops = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(cells, stopCells), _mm_cmpeq_epi8(cells, end))));
    auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(cells, lineFeed)));
    if (stops != 0) {
      const auto at = static_cast<unsigned>(__builtin_ctz(stops));
      lines += detail::CountBits(feeds & ((1u << at) - 1));
      return from + at;
    }
    lines += detail::CountBits(feeds);
    from += 16;
  }
#else
  while (*from != Stop && *from != EndMark) {
    lines += *from == '\n';
    ++from;
  }
  return from;
#endif
}

// ScanToStop for the closing quote of a literal.
[[gnu::always_inline]] inline const char* ScanToQuote(const char* from, char quote, int& lines) {
  return quote == '"' ? ScanToStop<'"'>(from, lines) : ScanToStop<'\''>(from, lines);
}

// Scans over the characters of one block of the input (which ends in an end
// mark, a character no scan passes), adding the line feeds they pass to
// lines: the first character at or after at that is no white space.
inline const char* ScanWhite(const char* at, int& lines) {
  for (;;) {
    // Mostly blanks, after a line feed where lines are indented.
    while (*at == ' ') ++at;
    if (!HasClass(*at, CharClass::White)) return at;
    lines += *at == '\n';
    ++at;
  }
}

// The first character at or after at that continues no name.
inline const char* ScanNameChars(const char* at) {
  while (HasClass(*at, CharClass::Name)) ++at;
  return at;
}

}  // namespace XMLParser
