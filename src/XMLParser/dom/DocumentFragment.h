#pragma once

#include <memory>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// A node with a list of its own that is part of no tree.
class TDocumentFragment : public TXMLNode {
 public:
  explicit TDocumentFragment(TXMLDocument* document);
  ~TDocumentFragment() override;

  TNodeList* heldNodes() const override { return Nodes.get(); }

  std::unique_ptr<TNodeList> Nodes;
};

}  // namespace XMLParser
