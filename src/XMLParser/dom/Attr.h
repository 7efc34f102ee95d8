#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

struct TReferenceText;
class TSingleCharacterReader;

// An attribute of an element, or a value of the XML declaration in the
// document's list: Name = Value, the value normalized when it is made.
class TXMLAttr : public TXMLNode {
 public:
  // Normalizes the value at once (as an undeclared attribute: it has no
  // parent yet).
  TXMLAttr(const std::string& name, const std::string& value, TXMLDocument* document, bool standard = false);
  // The same, taking the name and the value over.
  TXMLAttr(std::string&& name, std::string&& value, TXMLDocument* document, bool standard = false);
  // A name the lexer read, and a value normalized straight into the node.
  TXMLAttr(LexedName, std::string&& name, std::string_view value, TXMLDocument* document);
  // The same with the name already taken from the document's name cache;
  // inline, as the parser makes one per attribute. An unchanged value is
  // appended to the empty Value: one copy, where a string made and moved in
  // would copy it twice.
  TXMLAttr(LexedName, TNodeName&& name, std::string_view value, TXMLDocument* document)
      : TXMLNode(std::move(name), ATTRIBUTE_NODE, document), StandardAttributeFlag(false) {
    if (!NormalizeCData(value, Value)) Value.append(value.data(), value.size());
  }

  std::string name() const { return Name; }
  std::string value() const { return Value; }
  bool specified() const { return !Value.empty(); }
  // Whether it was made as a standard attribute (the document's "version").
  bool StandardAttribute() const { return StandardAttributeFlag; }
  // Declared type code; ':' (CDATA) when undeclared or without a parent.
  std::uint8_t GetAttrType() const;

  void Write(TStream* stream, int level) override;
  void Normalize() override;
  // Normalize as an attribute of the declared type code would be.
  void NormalizeAs(std::uint8_t attType);
  TXMLAttr* cloneNode() const override;

  bool StandardAttributeFlag;

  // Whether parsing changed the value by the normalization of a type that an
  // external declaration gave it (see TAttDef::IsExternallyDeclared).
  bool NormalizedByExternalDeclaration() const { return ExternalNormalization; }
  void SetNormalizedByExternalDeclaration(bool flag) { ExternalNormalization = flag; }

 protected:
  bool hasCheckedName() const override { return true; }

 private:
  struct CopyTag {};
  // Copy without normalizing again; the standard flag is not copied.
  TXMLAttr(CopyTag, const TXMLAttr& source);
  // Appends what a reference in the value stands for.
  void AppendReference(const TReferenceText& reference, TSingleCharacterReader& singleCharacters,
                       std::string& result);
  // The CDATA normalization of value into result; false when it leaves
  // value unchanged (then result is untouched).
  bool NormalizeCData(std::string_view value, std::string& result);

  bool ExternalNormalization = false;
};

}  // namespace XMLParser
