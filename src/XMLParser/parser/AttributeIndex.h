#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace XMLParser {

class TContainer;
class TAttDef;
class TAttListDecl;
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
  void SetDeclarations(TDocumentType* declarations) {
    Declarations = declarations;
    Listed = false;
  }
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
  void Insert(TXMLAttr* attribute);
  // The definition that gives the attribute a tokenized type, or nil.
  const TAttDef* TokenizedDefinition(const std::string& name);
  // Gives a new attribute the normalization of its tokenized type.
  void NormalizeTokenized(TXMLAttr* attribute, const TAttDef& definition, std::string_view value) const;

  TDocumentType* Declarations = nullptr;
  TContainer* Container = nullptr;
  // The container's attribute-list declaration, looked up at the first
  // attribute of the tag (Listed), and whether the declarations are those of
  // its document.
  bool Listed = false;
  const TAttListDecl* List = nullptr;
  bool OwnDeclarations = false;
  int Count = 0;
  int Indexed = 0;
  // Open addressing with linear probing; a power of two in size, at most
  // half full; nil marks an empty slot.
  std::vector<TXMLAttr*> Slots;
};

}  // namespace XMLParser
