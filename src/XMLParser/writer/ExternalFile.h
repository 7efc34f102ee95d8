#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "XMLParser/dom/WriteMode.h"
#include "XMLParser/writer/OutputFile.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

class TExternalNode;
class TXMLNode;

// The write mode of the node's document; wmStandard without a document.
TWriteMode WriteModeOf(const TXMLNode& node);

// Where a DTD or entity goes when written to a file of its own: its external
// literal (the public one first), else its name with the extension; and the
// name tried when that fails: the system literal beside a public one, else
// the name with the extension.
struct TExternalNames {
  std::string FileName;
  std::string Fallback;
};
TExternalNames ExternalNamesOf(const TExternalNode& node, const std::string& extension);

// The external identifier as written in the document: " PUBLIC" with the
// public literal and the system literal unless it is empty, when there is a
// public literal; else " SYSTEM" with the file name.
void PutExternalId(TWriteBuffer& out, const TExternalNode& node, const std::string& fileName);

// A DTD or entity file that a document write produces beside the document.
// Its name comes from the document, so it is created only below the
// FilesDirectory of the buffer that names it (SafePath.h), and the files
// it names in turn go beside it; a name refused there or failing to be created is
// retried once under the fallback name, and a second failure raises
// EFCreateError naming the fallback. The file is replaced as a whole, when
// it is closed or, if the document itself goes to a file, together with it.
// A file the node's text was read from already holds it and is not written
// (IsOpen is false); one another DTD or entity of the document was read
// from counts as a name refused.
class TExternalFile {
 public:
  TExternalFile(const TExternalNames& names, const TWriteBuffer& document, const TExternalNode& node);

  // The name the file was created under, for the document to refer to.
  const std::string& Name() const { return FileName; }
  bool IsOpen() const { return File != nullptr; }
  TWriteBuffer& Out() { return *Buffer; }
  void Close();

 private:
  // Creates the file for the literal; false when it cannot be or is the
  // node's own source (HeldAlready).
  bool Open(const std::string& literal, const TWriteBuffer& document, const TExternalNode& node);

  std::string FileName;
  std::string Path;
  bool HeldAlready = false;
  std::unique_ptr<TOutputFile> File;
  std::optional<TWriteBuffer> Buffer;
};

// The files that the document type and the entities of a document were read
// from, by device and inode, so that links and other spellings of a path
// count as the same file. Found once per write.
struct TSourceFiles {
  explicit TSourceFiles(const TXMLNode& node);
  bool Contains(const std::string& path) const;

  std::set<std::pair<std::uint64_t, std::uint64_t>> Files;
};

// Whether the two paths name the same existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace XMLParser
