/*
 * Gives tests a private place on disk and helpers to fill, read, list and enter it. ScratchRoot()
 * makes the root on its first call, TestDir() derives a directory below it from the running test's
 * name, and TestFile() builds on that. A file that cannot be opened or a directory that cannot be
 * listed raises std::runtime_error, which EntryCount() turns into 0.
 */
#include "support/TestFiles.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace XMLParserTest {

namespace {

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info == nullptr ? "no-test" : std::string(info->test_suite_name()) + "." + info->name();
  // Parameterized tests have slashes in their names: Suite/Case.Test/0 becomes Suite_Case.Test_0,
  // a single directory level, which ScratchDirectoryTest relies on when it cuts at the last slash.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

std::string MakeScratchRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "xmlparser-tests-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern must be writable and holds the real path
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace

const std::string& ScratchRoot() {
  static const std::string root = MakeScratchRoot();
  return root;
}

std::string TestDir() {
  static std::string preparedFor;
  const std::string name = CurrentTestName();
  const std::filesystem::path dir = std::filesystem::path(ScratchRoot()) / name;
  // Only the first call in a test empties the directory; later ones, such as a second TestFile(),
  // must keep the files already written.
  if (preparedFor != name) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    preparedFor = name;
  }
  return dir.string();
}

std::string TestFile(const std::string& name) { return (std::filesystem::path(TestDir()) / name).string(); }

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
  if (!out) throw std::runtime_error("cannot write test file " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read test file " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> DirectoryEntries(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) throw std::runtime_error("cannot list " + directory);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

int EntryCount(const std::string& directory) {
  try {
    return static_cast<int>(DirectoryEntries(directory).size());
  } catch (const std::runtime_error&) {
    return 0;
  }
}

// The listing's own descriptor is open while it is counted, so compare two results with each other
// rather than with a fixed number.
int OpenDescriptorCount() { return EntryCount("/proc/self/fd"); }

TWorkingDirectory::TWorkingDirectory(const std::string& directory)
    : Previous(std::filesystem::current_path().string()) {
  if (::chdir(directory.c_str()) != 0) throw std::runtime_error("cannot enter " + directory);
}

TWorkingDirectory::~TWorkingDirectory() { (void)::chdir(Previous.c_str()); }

}  // namespace XMLParserTest
