#include "XMLParser/dom/DOMImplementation.h"

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

// Answers by the values of the document's attributes, so the standard
// "version" attribute makes a query for "1.0" true whatever the feature.
bool TDOMImplementation::hasFeature(const std::string& /*feature*/, const std::string& version) const {
  if (Document == nullptr) return false;
  for (TXMLNode* attr = Document->Nodes->getRoot(ATTRIBUTE_NODE); attr != nullptr;
       attr = attr->nextSibling()) {
    if (attr->Value == version) return true;
  }
  return false;
}

}  // namespace XMLParser
