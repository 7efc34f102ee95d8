#pragma once

#include <string>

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

}  // namespace XMLParserTest
