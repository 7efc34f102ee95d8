#pragma once

#include <string>

namespace XMLParser {

// A public identifier as catalogs compare it: runs of white space (space,
// tab, carriage return, line feed) made one space, none at either end.
std::string NormalizePublicId(const std::string& publicId);

// Whether text is a URN of the publicid namespace ("urn:publicid:...", the
// prefix in any case).
bool IsPublicIdURN(const std::string& text);

// The public identifier such a URN wraps: "+" a space, ":" "//", ";" "::",
// and the escapes %2B %3A %2F %3B %27 %3F %23 %25 the characters they stand
// for.
std::string UnwrapPublicIdURN(const std::string& urn);

}  // namespace XMLParser
