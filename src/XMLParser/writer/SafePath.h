#pragma once

#include <string>

namespace XMLParser {

// The path under which a file named by a literal of a document may be
// written: the literal, normalized ("." and ".." resolved lexically),
// relative to the working directory. Empty, so the creation fails, when
// the literal is empty or absolute, climbs above the working directory,
// names the directory itself, holds a NUL byte, or leads out of the
// working directory through a symbolic link.
std::string PathBelowWorkingDirectory(const std::string& literal);

}  // namespace XMLParser
