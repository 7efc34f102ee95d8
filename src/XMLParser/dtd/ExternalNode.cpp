#include "XMLParser/dtd/ExternalNode.h"

#include <filesystem>
#include <system_error>

#include "XMLParser/catalog/XMLCatalog.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/RegularFile.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/XMLParser.h"
#include "XMLParser/validation/NormalizeExpansion.h"

namespace XMLParser {

void TExternalNode::SetSystemLiteral(const std::string& literal) {
  SystemLiteral = literal;
  Retrieve();
}

namespace {

// Absolute, so that the file is known again after a change of directory.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

// The literal as a path from the base directory, or empty when it does not
// name one there.
std::string BesideBase(const std::string& directory, const std::string& literal) {
  if (directory.empty() || literal.empty() || literal[0] == '/') return std::string();
  return directory + '/' + literal;
}

// The file the bound parser's catalogs map the node's literals to, or empty.
std::string CatalogedFile(const TExternalNode& node) {
  TXMLParser* parser = node.OwnerDocument != nullptr ? node.OwnerDocument->Parser : nullptr;
  const std::shared_ptr<TXMLCatalog> catalogs = parser != nullptr ? parser->GetCatalogSet() : nullptr;
  return catalogs != nullptr ? catalogs->ResolveFile(node.PublicLiteral, node.SystemLiteral) : std::string();
}

}  // namespace

// What the catalogs map the literals to first; then every literal beside
// the declaring file before any as written, so that a file beside the
// document wins over one of that name in the working directory.
std::string TExternalNode::LocateExternalFile() const {
  const std::string cataloged = CatalogedFile(*this);
  if (!cataloged.empty()) return cataloged;
  for (const std::string* literal : {&PublicLiteral, &SystemLiteral}) {
    const std::string beside = BesideBase(BaseDirectory, *literal);
    if (!beside.empty() && FileExists(beside)) return beside;
  }
  for (const std::string* literal : {&PublicLiteral, &SystemLiteral}) {
    if (FileExists(*literal)) return *literal;
  }
  return std::string();
}

std::string TExternalNode::FindExternalFile() {
  TXMLParser* parser = OwnerDocument != nullptr ? OwnerDocument->Parser : nullptr;
  if (parser != nullptr && !parser->ResolveExternals) return std::string();
  std::string found = LocateExternalFile();
  if (!found.empty()) return found;
  if (parser != nullptr && parser->OnFileNotFound) {
    parser->OnFileNotFound(this, SystemLiteral.empty() ? PublicLiteral : SystemLiteral);
  }
  return std::string();
}

// The file may have been swapped for a FIFO or device since it was found:
// it is then missing after all.
bool TExternalNode::ReadExternalFile(std::string& fileName, std::string& text) {
  Source.clear();
  Missing = true;
  fileName = FindExternalFile();
  if (fileName.empty()) return false;
  TRegularFile file = ReadRegularFile(fileName, ExternalFileLimit(*this));
  if (file.TooLarge) RaiseExternalFileTooLarge(*this);
  text = std::move(file.Text);
  if (file.Found) {
    ReadFileName = fileName;
    Source = AbsolutePath(fileName);
  }
  Missing = !file.Found;
  return file.Found;
}

}  // namespace XMLParser
