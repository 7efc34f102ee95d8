#include "XMLParser/parser/AttributeIndex.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NameCache.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"

namespace XMLParser {

// The hash's high bits are folded in: names that differ in their last
// characters differ most in those.
inline TAttributeIndex::TEntry& TAttributeIndex::SlotOf(std::uint32_t key, std::string_view name) {
  for (std::size_t slot = (key ^ (key >> 16)) & Mask;; slot = (slot + 1) & Mask) {
    TEntry& entry = Slots[slot];
    if (entry.Stamp != Stamp || (entry.Key == key && CaseInsensitiveEqual{}(entry.Attribute->Name, name)))
      return entry;
  }
}

inline void TAttributeIndex::Prepare(TContainer* container) {
  if (container != Container) Begin(container);
  if (Count == Room) Grow();
}

// Only once it is linked, with its parent, does the attribute know its
// type; the definition was found before.
inline void TAttributeIndex::Link(TEntry& slot, std::uint32_t key, std::unique_ptr<TXMLAttr>& attribute,
                                  const TAttDef* tokenized, std::string_view value) {
  TXMLAttr* linked = attribute.get();
  Container->Nodes->appendNew(linked);
  attribute.release();
  slot = TEntry{Stamp, key, linked};
  ++Count;
  if (tokenized != nullptr) NormalizeTokenized(linked, *tokenized, value);
}

void TAttributeIndex::SetLexed(TContainer* container, std::string_view name, std::string_view value,
                               bool refuseRepeats) {
  Prepare(container);
  TXMLDocument* document = container->getOwnerDocument();
  std::uint32_t key = 0;
  TNodeName cached = document->lexedNames().Get(name, key);
  TEntry& slot = SlotOf(key, name);
  if (slot.Stamp == Stamp) {
    Repeat(*slot.Attribute, name, value, refuseRepeats);
    return;
  }
  const TAttDef* tokenized = Types.HasDeclarations() ? Types.Tokenized(Container->Name, cached) : nullptr;
  auto attribute = std::make_unique<TXMLAttr>(TXMLNode::LexedName{}, std::move(cached), value, document);
  Link(slot, key, attribute, tokenized, value);
}

void TAttributeIndex::Set(TContainer* container, std::string&& name, std::string_view value,
                          bool refuseRepeats) {
  Prepare(container);
  const auto key = static_cast<std::uint32_t>(CaseInsensitiveHash{}(name));
  TEntry& slot = SlotOf(key, name);
  if (slot.Stamp == Stamp) {
    Repeat(*slot.Attribute, name, value, refuseRepeats);
    return;
  }
  auto attribute =
      std::make_unique<TXMLAttr>(std::move(name), std::string(value), container->getOwnerDocument());
  const TAttDef* tokenized =
      Types.HasDeclarations() ? Types.Tokenized(Container->Name, attribute->Name) : nullptr;
  Link(slot, key, attribute, tokenized, value);
}

void TAttributeIndex::Repeat(TXMLAttr& existing, std::string_view name, std::string_view value,
                             bool refuseRepeats) {
  if (refuseRepeats)
    throw EXMLParserError(
        Format("Attribute \"%s\" appears more than once in the start tag.", std::string(name)));
  // The later value wins, read as any attribute value is.
  existing.Value.assign(value);
  existing.Normalize();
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
  if (Types.OwnedBy(Container->getOwnerDocument())) {
    attribute->NormalizeAs(definition.AttType);
  } else {
    attribute->Normalize();
  }
  attribute->SetNormalizedByExternalDeclaration(definition.IsExternallyDeclared() &&
                                                attribute->Value != asCData);
}

void TAttributeIndex::SetDeclarations(TDocumentType* declarations) { Types.SetDeclarations(declarations); }

std::vector<TAttributeIndex::TEntry> TAttributeIndex::Resize(std::size_t size) {
  std::vector<TEntry> old(size);
  old.swap(Slots);
  Mask = size - 1;
  Room = size / 2;
  return old;
}

void TAttributeIndex::Grow() {
  std::vector<TEntry> old = Resize(std::max(InitialSlots, 2 * Slots.size()));
  for (const TEntry& entry : old) {
    if (entry.Stamp == Stamp) SlotOf(entry.Key, entry.Attribute->Name) = entry;
  }
}

// After a tag of very many attributes the table is made small again, so
// that the next tags' entries stay close together. The container may hold
// attributes already (the document its version); of two that share a name,
// the first is found, as getAttributeNode finds it.
void TAttributeIndex::Begin(TContainer* container) {
  Container = container;
  Count = 0;
  if (Slots.size() > InitialSlots) Resize(InitialSlots);
  if (++Stamp == 0) {
    std::fill(Slots.begin(), Slots.end(), TEntry{});
    Stamp = 1;
  }
  for (TXMLNode* node = container->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    auto* attribute = node->NodeType == ATTRIBUTE_NODE ? dynamic_cast<TXMLAttr*>(node) : nullptr;
    if (attribute == nullptr) continue;
    const auto key = static_cast<std::uint32_t>(CaseInsensitiveHash{}(attribute->Name));
    if (Count == Room) Grow();
    TEntry& slot = SlotOf(key, attribute->Name);
    if (slot.Stamp == Stamp) continue;
    slot = TEntry{Stamp, key, attribute};
    ++Count;
  }
}

}  // namespace XMLParser
