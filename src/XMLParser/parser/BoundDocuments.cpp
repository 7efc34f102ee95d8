#include "XMLParser/parser/BoundDocuments.h"

#include "XMLParser/dom/Document.h"

namespace XMLParser {

TBoundDocuments::~TBoundDocuments() {
  const std::lock_guard<std::mutex> guard(Lock);
  for (TXMLDocument* document : Documents) document->ParserDestroyed(Parser);
}

// The set grows first, so a failure leaves the document as it was. The
// document leaves its former parser's set outside this lock, so two parsers
// never wait for each other.
void TBoundDocuments::Bind(TXMLDocument* document) {
  {
    const std::lock_guard<std::mutex> guard(Lock);
    Documents.insert(document);
  }
  document->BindParser(Parser, this);
}

void TBoundDocuments::DocumentUnbound(TXMLDocument* document) noexcept {
  const std::lock_guard<std::mutex> guard(Lock);
  Documents.erase(document);
}

}  // namespace XMLParser
