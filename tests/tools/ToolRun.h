#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace XMLParserTest {

// What a run of the built xmlparser program gave.
struct TRun {
  int Status;  // exit status, -1 when it did not exit normally
  std::string Out;
  std::string Err;
};

// Whole runs compare at once, so a test states all that a run must give.
bool operator==(const TRun& a, const TRun& b);
void PrintTo(const TRun& run, std::ostream* out);

// Runs the tool with the arguments (a shell word list) from the directory.
TRun RunTool(const std::string& arguments, const std::string& directory = ".");

// The names of the files in a directory, sorted.
std::vector<std::string> FilesIn(const std::string& directory);

}  // namespace XMLParserTest
