#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/framework/TextCodec.h"
#include "XMLParser/writer/OutputEncoding.h"
#include "XMLParser/writer/OutputFile.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

// The XML declaration from the document's attributes, then every other
// node at level 0.
void TXMLDocument::Write(TStream* stream) {
  WriteThrough(stream, *this, [this](TWriteBuffer& out) {
    std::string encoding;
    std::unique_ptr<TTextEncoder> encoder = OutputEncoderOf(*this, encoding);
    if (encoder) out.BeginEncoding(std::move(encoder), encoding);
    out.SetLayout(WriteLayout);
    out.SetWritesFiles(WriteExternalFiles);
    out << "<?xml";
    for (TXMLNode* node = Nodes->getFirst(); node != nullptr; node = node->NextNode) {
      if (node->NodeType == ATTRIBUTE_NODE) node->Write(&out, 0);
    }
    out << "?>";
    out.PutLineEnd();
    for (TXMLNode* node = Nodes->getFirst(); node != nullptr; node = node->NextNode) {
      if (node->NodeType == ATTRIBUTE_NODE) continue;
      node->Write(&out, 0);
      out.PutListLineEnd();
    }
    if (out.Encoder() != nullptr) out.EndEncoding();
  });
}

// The file, and any DTD or entity file the write mode asks for, replace
// their old versions only once everything is written; on failure every
// old file stays as it was.
void TXMLDocument::Write(const std::string& fileName) {
  std::vector<std::string> writtenFiles;
  Write(fileName, writtenFiles);
}

void TXMLDocument::Write(const std::string& fileName, std::vector<std::string>& writtenFiles) {
  TFileTransaction transaction;
  std::unique_ptr<TOutputFile> file = TOutputFile::Create(fileName);
  if (!file) throw EFCreateError(FileCreateErrorMessage(fileName));
  TWriteBuffer out(file->Stream(), &transaction, true);
  // The DTD and entity files go beside the document, where its references
  // to them are read from.
  out.SetFilesDirectory(ExtractFileDir(fileName));
  std::vector<std::string> written;
  out.SetWrittenFiles(&written);
  Write(&out);
  out.Flush();
  transaction.Add(std::move(file));
  transaction.CommitAll();
  writtenFiles.insert(writtenFiles.end(), written.begin(), written.end());
}

}  // namespace XMLParser
