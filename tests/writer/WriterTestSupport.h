/*
 * Helpers for the writer tests that collect what a node or document writes as a string, and read,
 * create or look for files byte for byte.
 */
#pragma once

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/TestFiles.h"

namespace XMLParserTest {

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

// A file that cannot be opened also gives an empty string; use Exists to tell the two apart.
inline std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void MakeFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// Uses lstat, so a symbolic link counts even when its target is missing.
inline bool Exists(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0;
}

}  // namespace XMLParserTest
