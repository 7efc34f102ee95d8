#pragma once

#include <memory>
#include <string>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// The allowed values of an enumerated or NOTATION attribute type, each a
// plain node of type 24 named by the value.
class TEnumeration : public TXMLNode {
 public:
  TEnumeration();
  // Takes ownership of list.
  explicit TEnumeration(TNodeList* list);
  ~TEnumeration() override;

  void AddElement(const std::string& value);
  // The same, sharing the text of value.
  void AddElement(const TNodeName& value);
  void AddElement(TXMLNode* node);
  TNodeList* GetElements() const { return Elements.get(); }

  void Write(TStream* stream, int level) override;

  TNodeList* heldNodes() const override { return Elements.get(); }

  std::unique_ptr<TNodeList> Elements;
};

}  // namespace XMLParser
