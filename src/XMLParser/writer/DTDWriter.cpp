// The document type declaration. The write mode of the document decides
// whether the declarations stand inline, in a DTD file of their own, or
// only behind a reference to one.

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/writer/ExternalFile.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

void WriteDeclarations(const TDocumentType& documentType, TWriteBuffer& out, int level) {
  for (TXMLNode* node = documentType.ContentList->getFirst(); node != nullptr; node = node->NextNode) {
    node->Write(&out, level);
    out.PutListLineEnd();
  }
}

bool IsInline(TWriteMode mode, const std::string& externalLiteral) {
  return mode == wmStandalone || (mode == wmStandard && externalLiteral.empty());
}

}  // namespace

void TDocumentType::Write(TStream* stream, int) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out << "<!DOCTYPE " << Name;
    const TWriteMode mode = WriteModeOf(*this);
    const std::string externalLiteral = ExternalLiteral();
    if (IsInline(mode, externalLiteral)) {
      out << " [";
      if (ContentList->getFirst() != nullptr) {
        out.PutLineEnd();
        WriteDeclarations(*this, out, 3);
      }
    } else {
      const TExternalNames names = ExternalNamesOf(*this, ".dtd");
      if (mode != wmLinkedDTD) {
        // The document refers to the file as it was created, under the
        // fallback name if need be.
        TExternalFile file(names, out);
        PutExternalId(out, *this, file.Name());
        out << " [";
        WriteDeclarations(*this, file.Out(), 0);
        file.Close();
      } else {
        PutExternalId(out, *this, names.FileName);
        out << " [";
      }
    }
    out << "]>";
    out.PutNodeEnd();
  });
}

}  // namespace XMLParser
