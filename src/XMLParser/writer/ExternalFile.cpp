#include "XMLParser/writer/ExternalFile.h"

#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/ExternalNode.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/SafePath.h"

namespace XMLParser {

namespace {

// The file created at path, the literal's place below directory.
std::unique_ptr<TOutputFile> CreateBelow(const std::string& directory, const std::string& literal,
                                         std::string& path) {
  path = PathBelowDirectory(directory, literal);
  return path.empty() ? nullptr : TOutputFile::Create(path);
}

}  // namespace

TWriteMode WriteModeOf(const TXMLNode& node) {
  return node.OwnerDocument != nullptr ? node.OwnerDocument->WriteMode : wmStandard;
}

TExternalNames ExternalNamesOf(const TExternalNode& node, const std::string& extension) {
  const std::string ownName = node.Name + extension;
  if (!node.PublicLiteral.empty()) return {node.PublicLiteral, node.SystemLiteral};
  return {node.SystemLiteral.empty() ? ownName : node.SystemLiteral, ownName};
}

void PutExternalId(TWriteBuffer& out, const TExternalNode& node, const std::string& fileName) {
  if (!node.PublicLiteral.empty()) {
    // A declaration read without a system literal is written without one:
    // reading an empty one would mark the document as not standalone.
    out << " PUBLIC ";
    PutQuoted(out, node.PublicLiteral);
    if (!node.SystemLiteral.empty()) {
      out << ' ';
      PutQuoted(out, node.SystemLiteral);
    }
  } else {
    out << " SYSTEM ";
    PutQuoted(out, fileName);
  }
}

TExternalFile::TExternalFile(const TExternalNames& names, const TWriteBuffer& document)
    : FileName(names.FileName) {
  const std::string& directory = document.FilesDirectory();
  std::string path;
  File = CreateBelow(directory, names.FileName, path);
  if (!File) {
    FileName = names.Fallback;
    File = CreateBelow(directory, names.Fallback, path);
  }
  if (!File) throw EFCreateError(FileCreateErrorMessage(names.Fallback));
  Buffer.emplace(File->Stream(), document.Transaction(), true);
  // The files this one names are looked for beside it when it is read.
  Buffer->SetFilesDirectory(ExtractFileDir(path));
  Buffer->SetLayout(document.Layout());
}

void TExternalFile::Close() {
  Buffer->Flush();
  if (TFileTransaction* transaction = Buffer->Transaction()) {
    File->Close();
    transaction->Add(std::move(File));
  } else {
    File->Commit();
  }
}

}  // namespace XMLParser
