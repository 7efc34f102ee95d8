/*
 * Points the thread at the facts of its running parse and returns to the outer parse's afterwards.
 */
#include "XMLParser/parser/ContentFacts.h"

namespace XMLParser {

TContentFactsScope::TContentFactsScope(TContentFacts& facts)
    : Facts(facts), Outer(detail::HeldContentFacts) {}

TContentFactsScope::~TContentFactsScope() {
  // Changes nothing if the parse ended before Hold ran.
  detail::HeldContentFacts = Outer;
  Facts = TContentFacts();
}

void TContentFactsScope::Hold(TContentFacts& facts, const TXMLDocument* document,
                              TDocumentType* documentType) {
  facts = TContentFacts();
  facts.Document = document;
  facts.DocumentType = documentType;
  detail::HeldContentFacts = &facts;
}

}  // namespace XMLParser
