/*
 * Makes the directory while the member is initialised, so a failure throws before the object
 * exists and its destructor never runs.
 */
#include "cli/ScratchDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace xmlparser_cli {

namespace {

std::filesystem::path MakeUniqueDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "xmlparser-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern must be writable and afterwards
  // holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot make a scratch directory", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

}  // namespace

TScratchDirectory::TScratchDirectory() : Directory(MakeUniqueDirectory()) {}

TScratchDirectory::~TScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(Directory, ignored);
}

}  // namespace xmlparser_cli
