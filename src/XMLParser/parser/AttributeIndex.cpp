#include "XMLParser/parser/AttributeIndex.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

void TAttributeIndex::Reset() {
  Container = nullptr;
  Count = 0;
  if (Indexed == 0) return;
  std::fill(Slots.begin(), Slots.end(), nullptr);
  Indexed = 0;
}

void TAttributeIndex::Set(TContainer* container, std::string&& name, std::string_view value, bool lexedName,
                          bool refuseRepeats) {
  if (container != Container) {
    Reset();
    Container = container;
  }
  TXMLAttr* existing = nullptr;
  TXMLAttr** emptySlot = nullptr;
  if (++Count <= LinearLimit) {
    existing = container->getAttributeNode(name);
  } else {
    if (Indexed == 0) IndexExisting();
    emptySlot = &SlotOf(name);
    existing = *emptySlot;
  }
  if (existing != nullptr && refuseRepeats)
    throw EXMLParserError(Format("Attribute \"%s\" appears more than once in the start tag.", name));
  if (existing != nullptr) {
    existing->Value.assign(value);
    return;
  }
  TXMLDocument* document = container->getOwnerDocument();
  auto attribute = lexedName
                       ? std::make_unique<TXMLAttr>(TXMLNode::LexedName{}, std::move(name), value, document)
                       : std::make_unique<TXMLAttr>(std::move(name), std::string(value), document);
  const TAttDef* tokenized = TokenizedDefinition(attribute->Name);
  TXMLAttr* linked = attribute.release();
  container->Nodes->appendNew(linked);
  if (Count > LinearLimit) Insert(linked, emptySlot);
  // Only now, with its parent, does the attribute know its type.
  if (tokenized != nullptr) NormalizeTokenized(linked, *tokenized, value);
}

// The tokenized normalization reads the value as it was lexed, not as the
// attribute's CDATA normalization left it.
void TAttributeIndex::NormalizeTokenized(TXMLAttr* attribute, const TAttDef& definition,
                                         std::string_view value) {
  std::string asCData;
  if (definition.IsExternallyDeclared()) {
    asCData = std::move(attribute->Value);
    attribute->Value.assign(value);
  } else if (attribute->Value != value) {
    attribute->Value.assign(value);
  }
  // The attribute's own look-up of its type would find this definition
  // again when the declarations are those of its document.
  if (DeclarationsOwnedByDocument()) {
    attribute->NormalizeAs(definition.AttType);
  } else {
    attribute->Normalize();
  }
  attribute->SetNormalizedByExternalDeclaration(definition.IsExternallyDeclared() &&
                                                attribute->Value != asCData);
}

void TAttributeIndex::SetDeclarations(TDocumentType* declarations) {
  Declarations = declarations;
  // Emptied by sharing, which counts no rename, as the entries are filled.
  const TNodeName none;
  for (TDefinitionEntry& entry : Definitions) {
    entry.Element.share(none);
    entry.Attribute.share(none);
    entry.Tokenized = nullptr;
  }
  ComparedDocument = nullptr;
}

const TAttDef* TAttributeIndex::TokenizedDefinition(const TNodeName& name) {
  if (Declarations == nullptr) return nullptr;
  const char* const element = Container->Name.data();
  const char* const attribute = name.data();
  const std::size_t slot = ((reinterpret_cast<std::uintptr_t>(element) >> 4) ^
                            (reinterpret_cast<std::uintptr_t>(attribute) >> 3)) %
                           Definitions.size();
  TDefinitionEntry& entry = Definitions[slot];
  if (entry.Element.data() != element || entry.Attribute.data() != attribute) {
    // Shared, not assigned: an assignment would count as a rename and make
    // every declaration index look stale.
    const TAttDef* tokenized = LookUpTokenized(name);
    entry.Element.share(Container->Name);
    entry.Attribute.share(name);
    entry.Tokenized = tokenized;
  }
  return entry.Tokenized;
}

const TAttDef* TAttributeIndex::LookUpTokenized(const TNodeName& name) const {
  const TAttListDecl* list = Declarations->getAttListDecl(Container->Name);
  const TAttDef* def = list != nullptr ? list->GetAtt(name) : nullptr;
  return def != nullptr && def->AttType != atCDATA ? def : nullptr;
}

bool TAttributeIndex::DeclarationsOwnedByDocument() {
  const TXMLDocument* document = Container->getOwnerDocument();
  if (document != ComparedDocument) {
    OwnDeclarations = Declarations == document->getDocumentType();
    ComparedDocument = document;
  }
  return OwnDeclarations;
}

TXMLAttr*& TAttributeIndex::SlotOf(const std::string& name) {
  const std::size_t mask = Slots.size() - 1;
  std::size_t slot = CaseInsensitiveHash{}(name)&mask;
  while (Slots[slot] != nullptr && !SameText(Slots[slot]->Name, name)) slot = (slot + 1) & mask;
  return Slots[slot];
}

void TAttributeIndex::Insert(TXMLAttr* attribute, TXMLAttr** emptySlot) {
  if (2 * (Indexed + 1) > static_cast<int>(Slots.size())) {
    std::vector<TXMLAttr*> old(2 * Slots.size(), nullptr);
    old.swap(Slots);
    for (TXMLAttr* kept : old) {
      if (kept != nullptr) SlotOf(kept->Name) = kept;
    }
    emptySlot = nullptr;
  }
  if (emptySlot == nullptr) emptySlot = &SlotOf(attribute->Name);
  *emptySlot = attribute;
  ++Indexed;
}

void TAttributeIndex::IndexExisting() {
  if (Slots.empty()) Slots.assign(32, nullptr);
  for (TXMLNode* node = Container->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType == ATTRIBUTE_NODE) Insert(static_cast<TXMLAttr*>(node));
  }
}

}  // namespace XMLParser
