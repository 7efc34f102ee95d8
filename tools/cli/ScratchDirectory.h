#pragma once

#include <filesystem>

namespace xmlparser_cli {

// A new, empty directory under the system's temporary directory, removed
// with everything in it when the object goes. Raises
// std::filesystem::filesystem_error when it cannot be made.
class TScratchDirectory {
 public:
  TScratchDirectory();
  ~TScratchDirectory();
  TScratchDirectory(const TScratchDirectory&) = delete;
  TScratchDirectory& operator=(const TScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return Directory; }

 private:
  std::filesystem::path Directory;
};

}  // namespace xmlparser_cli
