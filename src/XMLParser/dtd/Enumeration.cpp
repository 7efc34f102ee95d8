#include "XMLParser/dtd/Enumeration.h"

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/HandOver.h"

namespace XMLParser {

TEnumeration::TEnumeration() : TEnumeration(nullptr) {}

TEnumeration::TEnumeration(TNodeList* list)
    : TXMLNode("", ENUMERATION_NODE, nullptr), Elements(list != nullptr ? list : new TNodeList(nullptr)) {
  Elements->setHolder(this);
}

TEnumeration::~TEnumeration() = default;

void TEnumeration::AddElement(const std::string& value) {
  HandOver(std::make_unique<TXMLNode>(value, ENUMERATION_VALUE_NODE, nullptr), &TNodeList::appendChild,
           Elements);
}

void TEnumeration::AddElement(TXMLNode* node) { Elements->appendChild(node); }

}  // namespace XMLParser
