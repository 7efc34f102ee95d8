#pragma once

#include "XMLParser/dtd/ExternalNode.h"

namespace XMLParser {

// A notation declaration: a name for a data format, with the external
// identifier that describes it.
class TNotation : public TExternalNode {
 public:
  TNotation(const std::string& name, TXMLDocument* document);

  // A notation's literals are only stored.
  void Retrieve() override {}
  void Write(TStream* stream, int level) override;
};

}  // namespace XMLParser
