#pragma once

#include <string>

namespace XMLParserTest {

// Tests of one binary share a working directory and ctest runs them in
// parallel, so each test keeps its files in a directory of its own, named
// after the test and emptied when the test first asks for it.
std::string TestDir();

// Path of a file inside TestDir().
std::string TestFile(const std::string& name);

void WriteFile(const std::string& path, const std::string& contents);
std::string ReadFile(const std::string& path);

}  // namespace XMLParserTest
