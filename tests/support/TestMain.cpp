// The main of every test program: runs the tests with the program's scratch
// directory (TestFiles.h) as working directory, then removes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "support/TestFiles.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::filesystem::path started = std::filesystem::current_path();
  const std::string& scratch = XMLParserTest::ScratchRoot();
  std::filesystem::current_path(scratch);
  const int status = RUN_ALL_TESTS();
  std::filesystem::current_path(started);
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
