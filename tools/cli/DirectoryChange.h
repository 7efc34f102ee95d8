#pragma once

#include <filesystem>

namespace xmlparser_cli {

// Makes a directory the working directory for the lifetime of the object
// (an empty path leaves it as it is) and restores the previous one after.
// Raises std::filesystem::filesystem_error when the change fails.
class TDirectoryChange {
 public:
  explicit TDirectoryChange(const std::filesystem::path& directory);
  ~TDirectoryChange();
  TDirectoryChange(const TDirectoryChange&) = delete;
  TDirectoryChange& operator=(const TDirectoryChange&) = delete;

 private:
  std::filesystem::path Saved;
};

}  // namespace xmlparser_cli
