#pragma once

#include <XMLParser/XMLParser.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/TestFiles.h"

namespace writer_test {

// What a node writes at a level, collected in a string stream.
inline std::string Written(XMLParser::TXMLNode& node, int level = 0) {
  XMLParser::TStringStream stream;
  node.Write(&stream, level);
  return stream.DataString();
}

inline std::string Written(XMLParser::TXMLDocument& document) {
  XMLParser::TStringStream stream;
  document.Write(&stream);
  return stream.DataString();
}

inline std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void MakeFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

inline bool Exists(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0;
}

// Names in a directory, "." and ".." left out.
inline int EntryCount(const std::string& directory) {
  int count = 0;
  if (DIR* dir = ::opendir(directory.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ++count;
    }
    ::closedir(dir);
  }
  return count;
}

inline int OpenDescriptorCount() { return EntryCount("/proc/self/fd"); }

// Runs each test in its own fresh directory (TestDir()) as the working
// directory, so files a test creates (and files it must not create outside)
// are its own. Outer is the directory around it.
class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Inner = XMLParserTest::TestDir();
    Outer = Inner.substr(0, Inner.rfind('/'));
    InInner.emplace(Inner);
  }
  void TearDown() override { InInner.reset(); }

  std::string Outer;
  std::string Inner;

 private:
  std::optional<XMLParserTest::TWorkingDirectory> InInner;
};

}  // namespace writer_test
