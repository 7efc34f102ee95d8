#pragma once

#include <cstddef>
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
  const TAttDef* Tokenized(const TNodeName& element, const TNodeName& attribute);
  // Whether the declarations are those of document.
  bool OwnedBy(const TXMLDocument* document);

 private:
  // The addresses stand beside the texts for the comparison (nil: an empty
  // entry).
  struct TEntry {
    TNodeName Element, Attribute;
    const char* ElementText = nullptr;
    const char* AttributeText = nullptr;
    const TAttDef* Tokenized = nullptr;
  };
  static constexpr std::size_t InitialEntries = 64;
  static constexpr std::size_t MaxEntries = 4096;
  TEntry& SlotOf(const char* element, const char* attribute);
  void Grow();
  const TAttDef* LookUp(const TNodeName& element, const TNodeName& attribute) const;

  TDocumentType* Declarations = nullptr;
  // Open addressing with linear probing, at most half full.
  std::vector<TEntry> Entries;
  std::size_t Count = 0;
  // The document whose document type the declarations were compared with.
  const TXMLDocument* ComparedDocument = nullptr;
  bool OwnDeclarations = false;
};

}  // namespace XMLParser
