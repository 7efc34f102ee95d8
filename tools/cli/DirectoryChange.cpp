/*
 * The constructor records the current directory before it moves, so the destructor can go back
 * there; a failed return is ignored.
 */
#include "cli/DirectoryChange.h"

namespace xmlparser_cli {

TDirectoryChange::TDirectoryChange(const std::filesystem::path& directory)
    : Saved(std::filesystem::current_path()) {
  if (!directory.empty()) std::filesystem::current_path(directory);
}

TDirectoryChange::~TDirectoryChange() {
  std::error_code ignored;
  std::filesystem::current_path(Saved, ignored);
}

}  // namespace xmlparser_cli
