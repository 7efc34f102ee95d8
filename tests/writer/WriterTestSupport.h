#pragma once

#include <XMLParser/XMLParser.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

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

// Runs each test in a fresh directory below the binary's scratch directory,
// so files a test creates (and files it must not create outside) are its own.
class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char here[PATH_MAX];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    Outer = here;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    Inner = Outer + "/" + name;
    ::mkdir(Inner.c_str(), 0777);
    ClearDirectory(Inner);
    ASSERT_EQ(::chdir(Inner.c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(Outer.c_str()), 0); }

  std::string Outer;
  std::string Inner;

 private:
  static void ClearDirectory(const std::string& directory) {
    if (DIR* dir = ::opendir(directory.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") ::unlink((directory + "/" + name).c_str());
      }
      ::closedir(dir);
    }
  }
};

}  // namespace writer_test
