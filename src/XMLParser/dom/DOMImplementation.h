#pragma once

#include <string>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TXMLDocument;

// Answers feature queries for its document.
class TDOMImplementation : public TObject {
 public:
  explicit TDOMImplementation(TXMLDocument* document) : Document(document) {}
  // True when an attribute of the document has exactly the value version;
  // the feature plays no part.
  bool hasFeature(const std::string& feature, const std::string& version) const;

  TXMLDocument* Document;
};

}  // namespace XMLParser
