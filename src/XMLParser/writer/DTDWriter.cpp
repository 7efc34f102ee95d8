// The document type declaration. The write mode of the document decides
// whether the declarations stand inline, in a DTD file of their own, or
// only behind a reference to one.

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/writer/ExternalFile.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

// The first count declarations (all for -1), each on a line of its own.
void WriteDeclarations(const TDocumentType& documentType, TWriteBuffer& out, int level, int count) {
  TXMLNode* node = documentType.ContentList->getFirst();
  for (int i = 0; i != count && node != nullptr; ++i, node = node->NextNode) {
    node->Write(&out, level);
    out.PutListLineEnd();
  }
}

// " [" and the declarations that stand inline: the internal subset.
void WriteInlineSubset(const TDocumentType& documentType, TWriteBuffer& out, int count) {
  out << " [";
  if (count != 0 && documentType.ContentList->getFirst() != nullptr) {
    out.PutLineEnd();
    WriteDeclarations(documentType, out, 3, count);
  }
}

bool IsInline(TWriteMode mode, const std::string& externalLiteral) {
  return mode == wmStandalone || (mode == wmStandard && externalLiteral.empty());
}

}  // namespace

// A DTD file is written only from declarations that were read or built, and
// never over the file they were read from: an external DTD that was not
// read, or whose file is the one the write would replace, stays behind its
// reference, and the internal subset is written inline.
void TDocumentType::Write(TStream* stream, int) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out << "<!DOCTYPE " << Name;
    const TWriteMode mode = WriteModeOf(*this);
    const std::string externalLiteral = ExternalLiteral();
    const bool unread = !externalLiteral.empty() && ExternalTextMissing();
    const int all = -1;
    if (!unread && (IsInline(mode, externalLiteral) || (!out.WritesFiles() && externalLiteral.empty()))) {
      WriteInlineSubset(*this, out, all);
    } else {
      const TExternalNames names = ExternalNamesOf(*this, ".dtd");
      if (mode == wmLinkedDTD) {
        PutExternalId(out, *this, names.FileName);
        out << " [";
      } else if (unread || !out.WritesFiles()) {
        PutExternalId(out, *this, names.FileName);
        WriteInlineSubset(*this, out, InternalSubsetLength());
      } else {
        // The document refers to the file as it was created, under the
        // fallback name if need be.
        TExternalFile file(names, out, *this);
        PutExternalId(out, *this, file.Name());
        if (file.IsOpen()) {
          out << " [";
          WriteDeclarations(*this, file.Out(), 0, all);
          file.Close();
        } else {
          WriteInlineSubset(*this, out, InternalSubsetLength());
        }
      }
    }
    out << "]>";
    out.PutNodeEnd();
  });
}

}  // namespace XMLParser
