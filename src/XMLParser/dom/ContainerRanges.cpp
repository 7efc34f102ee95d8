/*
 * Gives filtered views of a container's node list and the look-ups built on them. The methods that
 * return a range make a filter from a kind, a name rule and a name, and range() joins it to the
 * list in Nodes. The single-node look-ups take front() of such a range, and the has-tests compare
 * a look-up with null. Content, elements and attributes are all drawn from that one list, so only
 * the filter keeps them apart.
 */
#include <string>
#include <utility>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

namespace {

// An unnamed range leaves the rule at nmAny with an empty name. A caller with a name has to choose
// the rule as well, since the name comes after it.
TNodeFilter Filter(TNodeFilter::TKind kind, TNodeFilter::TNameMatch match = TNodeFilter::nmAny,
                   const std::string& name = std::string()) {
  TNodeFilter filter;
  filter.Kind = kind;
  filter.Match = match;
  filter.Name = name;
  return filter;
}

}  // namespace

// Being const does not stop this from handing out non-const nodes, because the container's
// constness does not reach through the Nodes pointer. The const methods must therefore ask for a
// const Node type themselves. Nodes is dereferenced here, so it must not be null, even for a
// container without content.
template <class Node>
TNodeRange<Node> TContainer::range(TNodeFilter filter) const {
  return TNodeRange<Node>(Nodes->FirstNode, Nodes.get(), std::move(filter));
}

TNodeRange<TXMLNode> TContainer::children() { return range<TXMLNode>(Filter(TNodeFilter::fkContent)); }
TNodeRange<const TXMLNode> TContainer::children() const {
  return range<const TXMLNode>(Filter(TNodeFilter::fkContent));
}
TNodeRange<TXMLNode> TContainer::children(const std::string& name) {
  return range<TXMLNode>(Filter(TNodeFilter::fkContent, TNodeFilter::nmIgnoreCase, name));
}
TNodeRange<const TXMLNode> TContainer::children(const std::string& name) const {
  return range<const TXMLNode>(Filter(TNodeFilter::fkContent, TNodeFilter::nmIgnoreCase, name));
}
TNodeRange<TXMLNode> TContainer::childrenExact(const std::string& name) {
  return range<TXMLNode>(Filter(TNodeFilter::fkContent, TNodeFilter::nmExact, name));
}
TNodeRange<const TXMLNode> TContainer::childrenExact(const std::string& name) const {
  return range<const TXMLNode>(Filter(TNodeFilter::fkContent, TNodeFilter::nmExact, name));
}

TNodeRange<TXMLElement> TContainer::elements() { return range<TXMLElement>(Filter(TNodeFilter::fkElements)); }
TNodeRange<const TXMLElement> TContainer::elements() const {
  return range<const TXMLElement>(Filter(TNodeFilter::fkElements));
}
TNodeRange<TXMLElement> TContainer::elements(const std::string& name) {
  return range<TXMLElement>(Filter(TNodeFilter::fkElements, TNodeFilter::nmIgnoreCase, name));
}
TNodeRange<const TXMLElement> TContainer::elements(const std::string& name) const {
  return range<const TXMLElement>(Filter(TNodeFilter::fkElements, TNodeFilter::nmIgnoreCase, name));
}
TNodeRange<TXMLElement> TContainer::elementsExact(const std::string& name) {
  return range<TXMLElement>(Filter(TNodeFilter::fkElements, TNodeFilter::nmExact, name));
}
TNodeRange<const TXMLElement> TContainer::elementsExact(const std::string& name) const {
  return range<const TXMLElement>(Filter(TNodeFilter::fkElements, TNodeFilter::nmExact, name));
}

TNodeRange<TXMLAttr> TContainer::attributes() { return range<TXMLAttr>(Filter(TNodeFilter::fkAttributes)); }
TNodeRange<const TXMLAttr> TContainer::attributes() const {
  return range<const TXMLAttr>(Filter(TNodeFilter::fkAttributes));
}

// Just the first match counts, and case is ignored: with item followed by Item, child("Item")
// gives item, while childExact("Item") passes over it and gives Item.
TXMLElement* TContainer::child(const std::string& name) { return elements(name).front(); }
const TXMLElement* TContainer::child(const std::string& name) const { return elements(name).front(); }
TXMLElement* TContainer::childExact(const std::string& name) { return elementsExact(name).front(); }
const TXMLElement* TContainer::childExact(const std::string& name) const {
  return elementsExact(name).front();
}

TXMLAttr* TContainer::attribute(const std::string& name) {
  return range<TXMLAttr>(Filter(TNodeFilter::fkAttributes, TNodeFilter::nmIgnoreCase, name)).front();
}
const TXMLAttr* TContainer::attribute(const std::string& name) const {
  return range<const TXMLAttr>(Filter(TNodeFilter::fkAttributes, TNodeFilter::nmIgnoreCase, name)).front();
}
TXMLAttr* TContainer::attributeExact(const std::string& name) {
  return range<TXMLAttr>(Filter(TNodeFilter::fkAttributes, TNodeFilter::nmExact, name)).front();
}
const TXMLAttr* TContainer::attributeExact(const std::string& name) const {
  return range<const TXMLAttr>(Filter(TNodeFilter::fkAttributes, TNodeFilter::nmExact, name)).front();
}

// Tests for the node and not its value, so an attribute with an empty value still counts as
// present.
bool TContainer::hasAttribute(const std::string& name) const { return attribute(name) != nullptr; }
bool TContainer::hasAttributeExact(const std::string& name) const { return attributeExact(name) != nullptr; }

// The cast picks the non-const overload; without it the call would resolve to this same method and
// recurse without end.
const TXMLElement* TXMLElement::previousSibling() const {
  return const_cast<TXMLElement*>(this)->previousSibling();
}
const TXMLElement* TXMLElement::nextSibling() const { return const_cast<TXMLElement*>(this)->nextSibling(); }

}  // namespace XMLParser
