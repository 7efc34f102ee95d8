#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/dom/NodeName.h"

namespace XMLParser {

class TContainer;
class TAttDef;
class TDocumentType;
class TXMLAttr;
class TXMLDocument;

// Sets the attributes of one start tag with the result of
// TContainer::setAttribute (a repeated name, compared without regard to
// ASCII case, replaces the value unchanged), but without a linear search per
// attribute once a tag has many: then the tag's attributes are kept in a
// hash table, keyed by their own names, which is reused from tag to tag.
class TAttributeIndex {
 public:
  // Forget the container (a new start tag begins).
  void Reset();
  // The declarations that give new attributes their types (nil: none).
  void SetDeclarations(TDocumentType* declarations);
  // lexedName: the name was read by the lexer, so it is an XML name. A new
  // attribute whose declared type is tokenized gets that normalization.
  // refuseRepeats: a name the tag already set raises EXMLParserError instead
  // of replacing the value.
  void Set(TContainer* container, std::string&& name, std::string_view value, bool lexedName,
           bool refuseRepeats = false);

 private:
  // Up to this many attributes the container's own search is cheaper.
  static constexpr int LinearLimit = 8;
  void IndexExisting();
  // The slot that holds the attribute of that name, or the empty slot where
  // it belongs.
  TXMLAttr*& SlotOf(const std::string& name);
  // emptySlot: where a search for the attribute's name ended, if the table
  // has not changed since (nil: searched for here).
  void Insert(TXMLAttr* attribute, TXMLAttr** emptySlot = nullptr);
  // The definition that gives the attribute a tokenized type, or nil.
  const TAttDef* TokenizedDefinition(const TNodeName& name);
  const TAttDef* LookUpTokenized(const TNodeName& name) const;
  // Whether the declarations are those of the container's document.
  bool DeclarationsOwnedByDocument();
  // Gives a new attribute the normalization of its tokenized type.
  void NormalizeTokenized(TXMLAttr* attribute, const TAttDef& definition, std::string_view value);

  TDocumentType* Declarations = nullptr;
  TContainer* Container = nullptr;
  // The definitions found, by the texts of the element's and the
  // attribute's names: the parser's names of one text share it, and most
  // tags repeat a few names. The entries keep the texts alive, so the same
  // address stands for the same text. Emptied with the declarations.
  struct TDefinitionEntry {
    TNodeName Element, Attribute;
    const TAttDef* Tokenized = nullptr;
  };
  std::array<TDefinitionEntry, 64> Definitions;
  // The document whose document type the declarations were compared with.
  const TXMLDocument* ComparedDocument = nullptr;
  bool OwnDeclarations = false;
  int Count = 0;
  int Indexed = 0;
  // Open addressing with linear probing; a power of two in size, at most
  // half full; nil marks an empty slot.
  std::vector<TXMLAttr*> Slots;
};

}  // namespace XMLParser
