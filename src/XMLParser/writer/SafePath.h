#pragma once

#include <string>

namespace XMLParser {

// The path under which a file named by a literal of a document may be
// written: the literal, normalized ("." and ".." resolved lexically), in
// directory (the working directory when directory is empty). Empty, so the
// creation fails, when the literal is empty or absolute, climbs above the
// directory, names the directory itself, holds a NUL byte, or leads out of
// the directory through a symbolic link.
std::string PathBelowDirectory(const std::string& directory, const std::string& literal);

}  // namespace XMLParser
