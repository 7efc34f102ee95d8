#pragma once

#include <cstdint>

namespace XMLParser {

// Version of the package file and product: major, minor, release, build.
constexpr std::uint16_t PackageVersion[4] = {1, 0, 0, 0};

}  // namespace XMLParser
