#pragma once

#include <memory>

#include "dom/NodeList.h"
#include "dom/XMLNode.h"

namespace XMLParser {

// A node with a list of its own that is part of no tree.
class TDocumentFragment : public TXMLNode {
public:
  explicit TDocumentFragment(TXMLDocument* document);
  ~TDocumentFragment() override;

  std::unique_ptr<TNodeList> Nodes;
};

}  // namespace XMLParser
