#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace XMLParserTest {

// Every test program runs in a scratch directory of its own under the
// system's temporary directory (TestMain.cpp makes it its working directory
// and removes it at the end), so no test leaves files in the directory it
// was started from. ctest runs each test in a process of its own.
const std::string& ScratchRoot();

// Tests of one program may still share the scratch directory, so each test
// keeps its files in a directory of its own below it, named after the test
// and emptied when the test first asks for it.
std::string TestDir();

// Path of a file inside TestDir().
std::string TestFile(const std::string& name);

void WriteFile(const std::string& path, const std::string& contents);
std::string ReadFile(const std::string& path);

// Names in a directory, "." and ".." left out, in the order the system
// lists them; raises when the directory cannot be read.
std::vector<std::string> DirectoryEntries(const std::string& directory);
// How many names a directory holds, 0 for one that cannot be read.
int EntryCount(const std::string& directory);
// Entries of /proc/self/fd: the file descriptors this process holds open.
int OpenDescriptorCount();

// Makes directory the working directory for the object's lifetime, for
// tests of what relative file names resolve against.
class TWorkingDirectory {
 public:
  explicit TWorkingDirectory(const std::string& directory);
  ~TWorkingDirectory();
  TWorkingDirectory(const TWorkingDirectory&) = delete;
  TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

 private:
  std::string Previous;
};

// Runs each test in its own fresh directory (TestDir()) as the working
// directory, so files a test creates (and files it must not create outside)
// are its own. Outer is the directory around it.
class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Inner = TestDir();
    Outer = Inner.substr(0, Inner.rfind('/'));
    InInner.emplace(Inner);
  }
  void TearDown() override { InInner.reset(); }

  std::string Outer;
  std::string Inner;

 private:
  std::optional<TWorkingDirectory> InInner;
};

}  // namespace XMLParserTest
