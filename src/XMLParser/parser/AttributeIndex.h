#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/dom/NodeName.h"
#include "XMLParser/parser/AttributeIndexTypes.h"

namespace XMLParser {

class TContainer;
class TAttDef;
class TDocumentType;
class TXMLAttr;

// Sets the attributes of one start tag with the result of
// TContainer::setAttribute (a repeated name, compared without regard to
// ASCII case, replaces the value unchanged), without a search of the
// container's list: the tag's attributes stand in a hash table keyed by the
// case-insensitive hash of their names, which the document's name cache
// keeps for the lexed names. The table is reused from tag to tag; a stamp
// per slot tells the current tag's entries from the older ones, so a new tag
// clears nothing.
class TAttributeIndex {
 public:
  // Forget the container (a new start tag begins): the next attribute
  // begins a tag of its own.
  void Reset() { Container = nullptr; }
  // The declarations that give new attributes their types (nil: none).
  void SetDeclarations(TDocumentType* declarations);
  // A name the lexer read, so an XML name, taken from the name cache of the
  // container's document. A new attribute whose declared type is tokenized
  // gets that normalization.
  // refuseRepeats: a name the tag already set raises EXMLParserError instead
  // of replacing the value.
  void SetLexed(TContainer* container, std::string_view name, std::string_view value, bool refuseRepeats);
  // The same for a name of another source, tested as an XML name.
  void Set(TContainer* container, std::string&& name, std::string_view value, bool refuseRepeats);

 private:
  struct TEntry {
    std::uint32_t Stamp = 0;
    std::uint32_t Key = 0;
    TXMLAttr* Attribute = nullptr;
  };
  static constexpr std::size_t InitialSlots = 64;
  // Starts the index for container's tag with the attributes it holds.
  void Begin(TContainer* container);
  // Begins the container's tag if it is a new one, and makes room for one
  // more entry.
  void Prepare(TContainer* container);
  // The slot of the tag's attribute of that name, or the free slot where it
  // belongs.
  TEntry& SlotOf(std::uint32_t key, std::string_view name);
  // A name the tag has set already: raises, or gives that attribute the value.
  static void Repeat(TXMLAttr& existing, std::string_view name, std::string_view value, bool refuseRepeats);
  // Links a new attribute, which the definition gives a tokenized type (nil:
  // none), and enters it in slot.
  void Link(TEntry& slot, std::uint32_t key, std::unique_ptr<TXMLAttr>& attribute, const TAttDef* tokenized,
            std::string_view value);
  // Doubles the table, keeping the tag's entries.
  void Grow();
  // Gives the table size empty slots; returns the old ones.
  std::vector<TEntry> Resize(std::size_t size);
  // Gives a new attribute the normalization of its tokenized type.
  void NormalizeTokenized(TXMLAttr* attribute, const TAttDef& definition, std::string_view value);

  // The declared types of new attributes.
  TAttributeTypes Types;
  TContainer* Container = nullptr;
  // The entries of the current tag.
  std::size_t Count = 0;
  // The stamp of the current tag's entries; 0 marks a slot never used.
  std::uint32_t Stamp = 1;
  // Open addressing with linear probing; a power of two in size, at most
  // half full (Room entries) with the current tag's entries.
  std::vector<TEntry> Slots;
  std::size_t Mask = 0;
  std::size_t Room = 0;
};

}  // namespace XMLParser
