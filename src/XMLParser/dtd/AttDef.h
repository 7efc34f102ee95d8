#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/Enumeration.h"

namespace XMLParser {

class TXMLAttr;

// One attribute definition of an attribute-list declaration.
class TAttDef : public TXMLNode {
 public:
  TAttDef(const std::string& name, std::uint8_t attType, const std::string& defaultValue,
          std::uint8_t defaultKind);
  explicit TAttDef(const std::string& name);
  // A definition already of the document its attribute list belongs to,
  // sharing the text of name.
  TAttDef(const TNodeName& name, TXMLDocument* document);
  ~TAttDef() override;

  TAttDef* cloneNode() const override;
  TAttDef* CloneNode() const { return cloneNode(); }

  using TXMLNode::Validate;
  // Checks one attribute against this definition (findings go to the
  // document's parser's error list).
  void Validate(TXMLAttr* attribute);
  void Write(TStream* stream, int level) override;

  std::uint8_t AttType = 0;
  std::string DefaultValue;
  std::uint8_t DefaultKind = 0;
  std::unique_ptr<TEnumeration> Enumeration;

  // Whether the definition was read from external DTD text (the external
  // DTD or a parameter entity's text), which a standalone document must not
  // depend on.
  bool IsExternallyDeclared() const { return ExternallyDeclared; }
  void SetExternallyDeclared(bool flag) { ExternallyDeclared = flag; }

 protected:
  bool hasCheckedName() const override { return true; }

 private:
  bool ExternallyDeclared = false;
};

}  // namespace XMLParser
