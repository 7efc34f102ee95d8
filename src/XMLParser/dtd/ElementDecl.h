#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/ContentModel.h"

namespace XMLParser {

class TXMLElement;

// An element type declaration: the element's name and its content model.
class TElementDecl : public TXMLNode {
 public:
  TElementDecl(const std::string& name, TXMLDocument* document);
  // The same, sharing the text of name.
  TElementDecl(const TNodeName& name, TXMLDocument* document);
  TElementDecl(const std::string& name, std::uint8_t contentType, TXMLDocument* document);
  ~TElementDecl() override;

  // Frees the model held so far (unless it is the same) and takes model.
  void SetContentModel(TContentModel* model);
  TContentModel* GetContentModel() const { return ContentModel.get(); }

  using TXMLNode::Validate;
  // Checks the element's content against the model; findings go to the
  // document's parser's error list.
  void Validate(TXMLElement* element);
  void Write(TStream* stream, int level) override;

  std::unique_ptr<TContentModel> ContentModel;
  // Declared in the external subset or in a parameter entity's text, which
  // a document declared standalone may not depend on.
  bool ExternallyDeclared = false;

 protected:
  bool hasCheckedName() const override { return true; }
};

}  // namespace XMLParser
