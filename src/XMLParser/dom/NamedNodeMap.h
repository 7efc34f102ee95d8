#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TXMLDocument;
class TXMLNode;

// A small map by name over one node list. Destroying the map destroys its
// list and the nodes still in it.
class TNamedNodeMap : public TObject {
 public:
  explicit TNamedNodeMap(TXMLDocument* document);
  ~TNamedNodeMap() override;

  TXMLNode* getNamedItem(const std::string& name) const;
  TXMLNode* setNamedItem(TXMLNode* node);
  TXMLNode* removeNamedItem(const std::string& name, std::uint8_t type);
  TXMLNode* item(int index) const;
  int length() const;

  std::unique_ptr<TNodeList> Items;
  TXMLDocument* Document;
};

}  // namespace XMLParser
