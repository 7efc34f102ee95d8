/*
 * Remembers, per pair of element and attribute name, the definition that gives the attribute a
 * tokenized type. A pair not in its first slot comes to Find, which probes the table and asks the
 * declarations only when the pair is new. Pairs are compared by text address, so each entry shares
 * its names to keep those addresses valid.
 */
#include "XMLParser/parser/AttributeIndexTypes.h"

#include <utility>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"

namespace XMLParser {

void TAttributeTypes::SetDeclarations(TDocumentType* declarations) {
  Declarations = declarations;
  Entries.clear();
  Count = 0;
  // Makes the next OwnedBy compare again.
  ComparedDocument = nullptr;
}

const TAttDef* TAttributeTypes::Find(const TNodeName& element, const TNodeName& attribute) {
  // Grows before probing, since SlotOf needs a free slot to stop at and growing would invalidate
  // its reference. With 64 entries, 32 pairs fit: at Count 32, 2 * 33 = 66 exceeds 64.
  if (2 * (Count + 1) > Entries.size()) Grow();
  const char* elementText = element.data();
  const char* attributeText = attribute.data();
  TEntry& entry = SlotOf(elementText, attributeText);
  if (entry.ElementText == nullptr) {
    // Shared, not assigned: an assignment would count as a rename and make
    // every declaration index look stale.
    entry.Tokenized = LookUp(element, attribute);
    entry.Element.share(element);
    entry.Attribute.share(attribute);
    entry.ElementText = elementText;
    entry.AttributeText = attributeText;
    ++Count;
  }
  return entry.Tokenized;
}

TAttributeTypes::TEntry& TAttributeTypes::SlotOf(const char* element, const char* attribute) {
  const std::size_t mask = Entries.size() - 1;
  for (std::size_t slot = MixAddresses(element, attribute) & mask;; slot = (slot + 1) & mask) {
    TEntry& entry = Entries[slot];
    if (entry.ElementText == nullptr || (entry.ElementText == element && entry.AttributeText == attribute))
      return entry;
  }
}

// Up to MaxEntries the table doubles; past them (a document of very many
// distinct names) it starts again empty.
void TAttributeTypes::Grow() {
  std::vector<TEntry> old(Entries.empty() || Entries.size() >= MaxEntries ? InitialEntries
                                                                          : 2 * Entries.size());
  old.swap(Entries);
  Count = 0;
  // Doubling gives at least 128, so 64 means a first or restarted table, with nothing to carry
  // over.
  if (Entries.size() == InitialEntries) return;
  for (TEntry& entry : old) {
    if (entry.ElementText == nullptr) continue;
    SlotOf(entry.ElementText, entry.AttributeText) = std::move(entry);
    ++Count;
  }
}

const TAttDef* TAttributeTypes::LookUp(const TNodeName& element, const TNodeName& attribute) const {
  const TAttListDecl* list = Declarations->getAttListDecl(element);
  const TAttDef* def = list != nullptr ? list->GetAtt(attribute) : nullptr;
  // Nil covers both undeclared and CDATA attributes; Find stores it too, so such pairs are not
  // looked up again.
  return def != nullptr && def->AttType != atCDATA ? def : nullptr;
}

bool TAttributeTypes::Compare(const TXMLDocument* document) {
  OwnDeclarations = Declarations == document->getDocumentType();
  ComparedDocument = document;
  return OwnDeclarations;
}

}  // namespace XMLParser
