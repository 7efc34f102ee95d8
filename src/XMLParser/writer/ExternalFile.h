#pragma once

#include <memory>
#include <optional>
#include <string>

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
class TExternalFile {
 public:
  TExternalFile(const TExternalNames& names, const TWriteBuffer& document);

  // The name the file was created under, for the document to refer to.
  const std::string& Name() const { return FileName; }
  TWriteBuffer& Out() { return *Buffer; }
  void Close();

 private:
  std::string FileName;
  std::unique_ptr<TOutputFile> File;
  std::optional<TWriteBuffer> Buffer;
};

}  // namespace XMLParser
