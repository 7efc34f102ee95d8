#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "XMLParser/framework/WordCompare.h"

namespace XMLParser {

// a == b for the short names that validation compares once or more per
// node.
inline bool SameNameExactly(const std::string& a, const std::string& b) {
  return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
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
