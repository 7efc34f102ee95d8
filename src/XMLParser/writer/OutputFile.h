#pragma once

#include <memory>
#include <string>
#include <vector>

#include "XMLParser/writer/HandleStream.h"

namespace XMLParser {

// "Error creating file stream for " + fileName.
std::string FileCreateErrorMessage(const std::string& fileName);

// A file replaced as a whole: written under a temporary name beside its
// target and renamed onto it by Commit, so the target holds either its old
// content or the complete new one. A temporary never committed is removed.
// A target that is a symbolic link is replaced where the link points.
class TOutputFile {
 public:
  // nullptr when the file cannot be created: missing directory, no right
  // to write the directory or the existing file, the target is a directory.
  static std::unique_ptr<TOutputFile> Create(const std::string& fileName);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  TStream* Stream() { return &Handle; }
  // Ends writing: the content is synced to disk and the temporary closed.
  // Raises EWriteError when that fails.
  void Close();
  // Close, then put the file in place; raises EFCreateError with the file
  // name when the rename fails.
  void Commit();

 private:
  TOutputFile(const std::string& fileName, const std::string& target, const std::string& temporary,
              int handle);

  std::string FileName;
  std::string Target;
  std::string Temporary;
  TXMLHandleStream Handle;
  bool Committed = false;
};

// The files of one document write that are put in place together, after
// the whole write succeeded; destroyed uncommitted, it removes them all.
class TFileTransaction {
 public:
  void Add(std::unique_ptr<TOutputFile> file) { Files.push_back(std::move(file)); }
  void CommitAll();

 private:
  std::vector<std::unique_ptr<TOutputFile>> Files;
};

}  // namespace XMLParser
