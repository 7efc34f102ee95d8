/*
 * Sends a tag's first eight attributes through the container's own search, then maps names to the
 * attribute nodes already in its list, so that later calls find or append without walking it.
 */
#include "parser/AttributeIndex.h"

#include <memory>

#include "dom/Attr.h"
#include "dom/Container.h"
#include "dom/NodeTypes.h"

namespace XMLParser {

// Needed for each tag, as a new container may reuse a freed one's address.
void TAttributeIndex::Reset() {
  Container = nullptr;
  Count = 0;
  if (!ByName.empty()) ByName = {};
}

void TAttributeIndex::Set(TContainer* container, const std::string& name, const std::string& value) {
  if (container != Container) {
    Reset();
    Container = container;
  }
  // Counts calls, not distinct names: the ninth builds the map even if some repeated.
  if (++Count <= LinearLimit) {
    container->setAttribute(name, value);
    return;
  }
  if (ByName.empty()) IndexExisting();
  const auto found = ByName.find(name);
  if (found != ByName.end()) {
    found->second->setValue(value);
    return;
  }
  auto attribute = std::make_unique<TXMLAttr>(name, value, container->getOwnerDocument());
  container->Nodes->appendChild(attribute.get());
  ByName.emplace(attribute->Name, attribute.get());
  attribute.release();
}

void TAttributeIndex::IndexExisting() {
  for (TXMLNode* node = Container->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType == ATTRIBUTE_NODE) ByName.emplace(node->Name, static_cast<TXMLAttr*>(node));
  }
}

}  // namespace XMLParser
