#include "XMLParser/parser/ContentFacts.h"

namespace XMLParser {

namespace {

thread_local TContentFacts* Held = nullptr;

}  // namespace

TContentFacts* ContentFactsOf(const TXMLDocument* document) {
  return Held != nullptr && document != nullptr && Held->Document == document ? Held : nullptr;
}

TContentFactsScope::TContentFactsScope(TContentFacts& facts) : Facts(facts), Outer(Held) {}

TContentFactsScope::~TContentFactsScope() {
  Held = Outer;
  Facts = TContentFacts();
}

void TContentFactsScope::Hold(TContentFacts& facts, const TXMLDocument* document,
                              TDocumentType* documentType) {
  facts = TContentFacts();
  facts.Document = document;
  facts.DocumentType = documentType;
  Held = &facts;
}

}  // namespace XMLParser
