/*
 * Produces the side files for DTDs and entities that a document write puts beside the document.
 * The constructor tries the first name and then the fallback through Open, which refuses a name
 * before anything is created when it would replace a file the document was read from. An opened
 * file gets a buffer that takes over the document buffer's transaction, layout, written list and
 * source set, so files nested in it follow the same rules. Close then flushes and either commits
 * the file or hands it to the transaction.
 */
#include "XMLParser/writer/ExternalFile.h"

#include <sys/stat.h>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/ExternalNode.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/SafePath.h"

namespace XMLParser {

namespace {

// Device and inode of an existing file (links followed).
std::optional<std::pair<std::uint64_t, std::uint64_t>> FileIdOf(const std::string& path) {
  struct stat status {};
  // A file that does not exist yet has no identity, so a path about to be created matches nothing.
  if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::make_pair(static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino));
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  const auto first = FileIdOf(a);
  // Testing first keeps two missing files from comparing equal as two empty optionals.
  return first && first == FileIdOf(b);
}

TSourceFiles::TSourceFiles(const TXMLNode& node) {
  const TDocumentType* documentType =
      node.OwnerDocument != nullptr ? node.OwnerDocument->getDocumentType() : nullptr;
  if (documentType == nullptr) return;
  if (const auto id = FileIdOf(documentType->SourceFile())) Files.insert(*id);
  for (const TXMLNode* decl = documentType->ContentList->getFirst(); decl != nullptr; decl = decl->NextNode) {
    const auto* entity = dynamic_cast<const TCustomEntityDecl*>(decl);
    if (entity == nullptr) continue;
    // An entity with an empty source path, or whose file is gone, adds nothing.
    if (const auto id = FileIdOf(entity->SourceFile())) Files.insert(*id);
  }
}

bool TSourceFiles::Contains(const std::string& path) const {
  const auto id = FileIdOf(path);
  return id && Files.count(*id) != 0;
}

TWriteMode WriteModeOf(const TXMLNode& node) {
  return node.OwnerDocument != nullptr ? node.OwnerDocument->WriteMode : wmStandard;
}

TExternalNames ExternalNamesOf(const TExternalNode& node, const std::string& extension) {
  const std::string ownName = node.Name + extension;
  if (!node.PublicLiteral.empty()) return {node.PublicLiteral, node.SystemLiteral};
  // Without literals, a node "chap" with extension ".ent" gives "chap.ent" twice; with the system
  // literal "a.xml" it gives "a.xml", then "chap.ent".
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

TExternalFile::TExternalFile(const TExternalNames& names, const TWriteBuffer& document,
                             const TExternalNode& node)
    : FileName(names.FileName) {
  if (!Open(names.FileName, document, node)) {
    // File and Buffer stay empty here while FileName keeps the literal for the document to refer
    // to. Out and Close dereference the buffer, so IsOpen has to be checked before either.
    if (HeldAlready) return;
    FileName = names.Fallback;
    if (!Open(names.Fallback, document, node)) {
      if (HeldAlready) return;
      throw EFCreateError(FileCreateErrorMessage(names.Fallback));
    }
  }
  Buffer.emplace(File->Stream(), document.Transaction(), true);
  // The files this one names are looked for beside it when it is read.
  Buffer->SetFilesDirectory(ExtractFileDir(Path));
  Buffer->SetLayout(document.Layout());
  Buffer->SetWrittenFiles(document.WrittenFiles());
  // This copies the shared pointer, not the set; the successful Open has already filled it.
  Buffer->SourceFiles() = document.SourceFiles();
}

bool TExternalFile::Open(const std::string& literal, const TWriteBuffer& document,
                         const TExternalNode& node) {
  // The file the literal names, however reached, may be the one read.
  const std::string& directory = document.FilesDirectory();
  const bool relative = !literal.empty() && literal[0] != '/' && !directory.empty();
  // Checked before the path is confined to the directory, so a node's own source lying elsewhere
  // counts as held, not as refused. With directory "out", "a.ent" is compared as "out/a.ent",
  // while "/a.ent" is compared as it stands.
  HeldAlready = SameFile(relative ? directory + '/' + literal : literal, node.SourceFile());
  if (HeldAlready) return false;
  Path = PathBelowDirectory(directory, literal);
  if (Path.empty()) return false;
  std::shared_ptr<TSourceFiles>& sources = document.SourceFiles();
  if (!sources) sources = std::make_shared<TSourceFiles>(node);
  if (sources->Contains(Path)) return false;
  File = TOutputFile::Create(Path);
  return File != nullptr;
}

void TExternalFile::Close() {
  if (std::vector<std::string>* written = Buffer->WrittenFiles()) written->push_back(Path);
  // The buffer writes through the file's descriptor, so it has to be flushed before File->Close or
  // Commit closes that.
  Buffer->Flush();
  if (TFileTransaction* transaction = Buffer->Transaction()) {
    // Syncing and closing now leaves only the rename for the transaction's commit. Moving File
    // away makes IsOpen false.
    File->Close();
    transaction->Add(std::move(File));
  } else {
    File->Commit();
  }
}

}  // namespace XMLParser
