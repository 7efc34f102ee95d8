#pragma once

#include <array>

namespace XMLParser {

// The end mark: it ends the input wherever it stands.
constexpr char EndMark = '\x03';

namespace detail {
// Marks the characters at which a bulk scan has to stop: the end mark (which
// also stands in every block's boundary cell), the line feed (it is counted)
// and the given closing characters.
template <char... Stops>
constexpr std::array<bool, 256> MakeStopSet() {
  std::array<bool, 256> table{};
  table[static_cast<unsigned char>(EndMark)] = true;
  table['\n'] = true;
  ((table[static_cast<unsigned char>(Stops)] = true), ...);
  return table;
}
}  // namespace detail

}  // namespace XMLParser
