#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "XMLParser/dom/NodeName.h"

namespace XMLParser {

class TAttDef;
class TDocumentType;
class TXMLDocument;

// The definitions that give the parser's new attributes a tokenized type,
// found in the declarations by the texts of the element's and the
// attribute's names: the parser's names of one text share it, and most tags
// repeat a few names. The entries keep the texts alive, so the same address
// stands for the same text.
class TAttributeTypes {
 public:
  // The declarations to look in (nil: none); forgets what was found.
  void SetDeclarations(TDocumentType* declarations);
  bool HasDeclarations() const { return Declarations != nullptr; }
  // The definition of attribute in the attribute-list declaration of
  // element when its type is tokenized, else nil; only with declarations.
  // Inline where the pair stands in its first slot, the usual case.
  const TAttDef* Tokenized(const TNodeName& element, const TNodeName& attribute) {
    const char* elementText = element.data();
    const char* attributeText = attribute.data();
    if (!Entries.empty()) {
      const TEntry& entry = Entries[MixAddresses(elementText, attributeText) & (Entries.size() - 1)];
      if (entry.ElementText == elementText && entry.AttributeText == attributeText) return entry.Tokenized;
    }
    return Find(element, attribute);
  }
  // Whether the declarations are those of document; asked again only for
  // another document.
  bool OwnedBy(const TXMLDocument* document) {
    return document == ComparedDocument ? OwnDeclarations : Compare(document);
  }

 private:
  // The addresses stand beside the texts for the comparison (nil: an empty
  // entry).
  struct TEntry {
    TNodeName Element, Attribute;
    const char* ElementText = nullptr;
    const char* AttributeText = nullptr;
    const TAttDef* Tokenized = nullptr;
  };
  static std::size_t MixAddresses(const char* element, const char* attribute) {
    const std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(element) * 0x9E3779B97F4A7C15u) ^
                                (reinterpret_cast<std::uintptr_t>(attribute) * 0xC2B2AE3D27D4EB4Fu);
    return static_cast<std::size_t>(mixed ^ (mixed >> 29));
  }
  // Tokenized in every other case: a pair further on, or not yet found.
  const TAttDef* Find(const TNodeName& element, const TNodeName& attribute);
  static constexpr std::size_t InitialEntries = 64;
  static constexpr std::size_t MaxEntries = 4096;
  TEntry& SlotOf(const char* element, const char* attribute);
  void Grow();
  const TAttDef* LookUp(const TNodeName& element, const TNodeName& attribute) const;
  bool Compare(const TXMLDocument* document);

  TDocumentType* Declarations = nullptr;
  // Open addressing with linear probing, at most half full.
  std::vector<TEntry> Entries;
  std::size_t Count = 0;
  // The document whose document type the declarations were compared with.
  const TXMLDocument* ComparedDocument = nullptr;
  bool OwnDeclarations = false;
};

}  // namespace XMLParser
