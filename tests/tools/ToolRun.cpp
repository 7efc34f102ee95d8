/*
 * Runs the built program through the shell and collects its exit status and both output streams
 * for whole-value comparison in tests.
 */
#include "tools/ToolRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/TestFiles.h"

#ifdef XMLPARSER_CLI_PATH

namespace XMLParserTest {

bool operator==(const TRun& a, const TRun& b) {
  return a.Status == b.Status && a.Out == b.Out && a.Err == b.Err;
}

void PrintTo(const TRun& run, std::ostream* out) {
  *out << "{status " << run.Status << ", out " << ::testing::PrintToString(run.Out) << ", err "
       << ::testing::PrintToString(run.Err) << "}";
}

TRun RunTool(const std::string& arguments, const std::string& directory) {
  const std::string out = TestFile("stdout.txt");
  const std::string err = TestFile("stderr.txt");
  // The arguments stay unquoted so that a test can pass several words or a redirection such as "-
  // <good.xml"; since cd comes first, relative names in them resolve against directory.
  const std::string command =
      "cd '" + directory + "' && '" XMLPARSER_CLI_PATH "' " + arguments + " >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

std::vector<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order, so sorting is what makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace XMLParserTest

#endif
