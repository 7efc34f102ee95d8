#pragma once

#include <memory>
#include <string>

#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/DeclarationIndex.h"

namespace XMLParser {

class TAttDef;
class TXMLElement;

// The attribute definitions declared for one element type.
class TAttListDecl : public TXMLNode {
 public:
  TAttListDecl(const std::string& name, TXMLDocument* document);
  // The same, sharing the text of name.
  TAttListDecl(const TNodeName& name, TXMLDocument* document);
  ~TAttListDecl() override;

  // False (and nothing added) when a definition of that name exists.
  bool AddAtt(TAttDef* def);
  TAttDef* GetAtt(const std::string& name) const;

  using TXMLNode::Validate;
  // Checks that the element has every #REQUIRED attribute (the attributes
  // themselves are checked by their definitions).
  void Validate(TXMLElement* element);
  void Write(TStream* stream, int level) override;

  TNodeList* heldNodes() const override { return AttDefs.get(); }

  std::unique_ptr<TCountedNodeList> AttDefs;

 protected:
  bool hasCheckedName() const override { return true; }

 private:
  // Keeps GetAtt and AddAtt constant-time for long attribute lists.
  mutable TDeclarationIndex Index;
};

}  // namespace XMLParser
