/*
 * Implements the typed operations of a node that holds others, all working on the single child
 * list that mixes attributes, comments, processing instructions and content. Look-ups select by
 * type code and then check the class, since a node's code need not match its class. Linking and
 * unlinking go through the list, and an unlinked node passes to the caller. The operations that
 * collect nodes into a caller's list append clones, so the originals stay where they are.
 */
#include "XMLParser/dom/Container.h"

#include <string>
#include <utility>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

// The list is given this container as its owner while the container is still being built. The
// constructors differ only in how the name is passed to the base class.
TContainer::TContainer(const std::string& name, std::uint8_t type, TXMLDocument* document)
    : TXMLNode(name, type, document), Nodes(document, this) {}

TContainer::TContainer(std::string&& name, std::uint8_t type, TXMLDocument* document)
    : TXMLNode(std::move(name), type, document), Nodes(document, this) {}

TContainer::TContainer(CheckedName, const std::string& name, std::uint8_t type, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, type, document), Nodes(document, this) {}

TContainer::TContainer(CheckedName, std::string&& name, std::uint8_t type, TXMLDocument* document)
    : TXMLNode(CheckedName{}, std::move(name), type, document), Nodes(document, this) {}

TContainer::TContainer(CheckedName, const TNodeName& name, std::uint8_t type, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, type, document), Nodes(document, this) {}

TContainer::TContainer(LexedName, std::string_view name, std::uint8_t type, TXMLDocument* document)
    : TXMLNode(LexedName{}, name, type, document), Nodes(document, this) {}

TXMLNode* TContainer::getFirstNode() const { return Nodes->getFirst(); }

std::string TContainer::getAttribute(const std::string& name) const {
  const TXMLAttr* attr = getAttributeNode(name);
  return attr != nullptr ? attr->Value : std::string();
}

bool TContainer::hasAttribute() const { return getFirstAttribute() != nullptr; }

// An existing attribute takes the value as given; a new one normalizes it.
void TContainer::setAttribute(const std::string& name, const std::string& value) {
  setAttribute(std::string(name), std::string(value));
}

void TContainer::setAttribute(std::string&& name, std::string&& value) {
  // An existing attribute takes the value as a new one would hold it, so
  // that both hold the same text.
  if (TXMLAttr* attr = getAttributeNode(name)) {
    // The old value is kept so that a value that fails to normalize leaves the attribute
    // unchanged. The name argument is not used further: the node keeps the spelling it was made
    // with.
    std::string previous = std::exchange(attr->Value, std::move(value));
    try {
      // CDATA rather than the declared type, because a new attribute is normalized before it has a
      // parent and so counts as CDATA too.
      attr->NormalizeAs(atCDATA);
    } catch (...) {
      attr->Value = std::move(previous);
      throw;
    }
    return;
  }
  // The node is built, and its value normalized, before the list is touched, so a value that
  // raises leaves no half-made attribute behind.
  HandOver(std::make_unique<TXMLAttr>(std::move(name), std::move(value), OwnerDocument),
           &TNodeList::appendChild, Nodes);
}

// Returns nil for an unknown name, but raises for a standard attribute, which stays linked.
// Otherwise the caller receives the unlinked node.
TXMLAttr* TContainer::removeAttribute(const std::string& name) {
  TXMLAttr* attr = getAttributeNode(name);
  if (attr == nullptr) return nullptr;
  if (attr->StandardAttributeFlag) {
    throw EDOMException(INUSE_ATTRIBUTE_ERR,
                        "TXMLDocument.removeAttribute: you are trying to remove default attribute " + name);
  }
  Nodes->removeChild(attr);
  return attr;
}

TXMLAttr* TContainer::getAttributeNode(const std::string& name) const {
  // The cast gives nil when the node found has the attribute code but is not a TXMLAttr.
  return dynamic_cast<TXMLAttr*>(Nodes->getChild(name, ATTRIBUTE_NODE));
}

// Every test comes before the append, so after an exception the list is unchanged and the
// attribute is still the caller's. The nil test must be first, as the others read the node. The
// name is tested before the links, so passing an attribute this container already holds reports a
// duplicate rather than one in use.
TXMLAttr* TContainer::setAttributeNode(TXMLAttr* attr) {
  if (attr == nullptr) {
    throw EDOMException(INVALID_POINTER_ERR,
                        "TContainer.setAttributeNode: you are trying to set not exist attribute");
  }
  if (Nodes->getChild(attr->Name, ATTRIBUTE_NODE) != nullptr) {
    throw EDOMException(
        DUPLICATE_ATTRIBUTE_ERR,
        Format("TContainer.setAttributeNode: element already contains the attribute \"%s\"", attr->Name));
  }
  if (attr->ParentNode != nullptr || attr->isLinked()) {
    throw EDOMException(INUSE_ATTRIBUTE_ERR, "TContainer.setAttributeNode: attribute already in use");
  }
  if (attr->OwnerDocument != OwnerDocument) {
    throw EDOMException(WRONG_DOCUMENT_ERR, "TContainer.setAttributeNode: wrong document in attribute node");
  }
  Nodes->appendChild(attr);
  return attr;
}

TXMLAttr* TContainer::getFirstAttribute() const {
  return firstOfType<TXMLAttr>(Nodes->getFirst(), ATTRIBUTE_NODE);
}

void TContainer::getAttributes(TNodeList* list) const { getTypeList(list, ATTRIBUTE_NODE); }

TXMLAttr* TContainer::removeAttributeNode(TXMLAttr* attr) {
  Nodes->removeChild(attr);
  return attr;
}

TXMLNode* TContainer::removeNode(TXMLNode* node) { return Nodes->removeChild(node); }

void TContainer::insertNode(TXMLNode* node, TXMLNode* ref) { Nodes->insertAfter(node, ref); }

void TContainer::setComment(TXMLComment* comment) { Nodes->appendChild(comment); }

TXMLComment* TContainer::getFirstComment() const {
  return firstOfType<TXMLComment>(Nodes->getFirst(), COMMENT_NODE);
}

void TContainer::getComments(TNodeList* list) const { getTypeList(list, COMMENT_NODE); }

// Goes by the type code alone, whereas getFirstComment also wants the class. If setType gave
// another kind of node this code, this can be true while getFirstComment returns nil.
bool TContainer::hasComment() const { return Nodes->getRoot(COMMENT_NODE) != nullptr; }

TXMLNode* TContainer::removeComment(TXMLComment* comment) { return Nodes->removeChild(comment); }

void TContainer::setPI(TXMLPI* pi) { Nodes->appendChild(pi); }

TXMLPI* TContainer::getFirstPI() const {
  return firstOfType<TXMLPI>(Nodes->getFirst(), PROCESSING_INSTRUCTION_NODE);
}

void TContainer::getPIs(TNodeList* list) const { getTypeList(list, PROCESSING_INSTRUCTION_NODE); }

bool TContainer::hasPI() const { return Nodes->getRoot(PROCESSING_INSTRUCTION_NODE) != nullptr; }

TXMLNode* TContainer::removePI(TXMLPI* pi) { return Nodes->removeChild(pi); }

// A missing target reaches removeChild as nil and raises its "not exist" error.
TXMLPI* TContainer::removePI(const std::string& target) {
  // An unknown target therefore raises, unlike removeAttribute, which returns nil for an unknown
  // name.
  auto* pi = dynamic_cast<TXMLPI*>(Nodes->getChild(target, PROCESSING_INSTRUCTION_NODE));
  Nodes->removeChild(pi);
  return pi;
}

// Finishes the walk before any copy is linked. If list is this container's own and holds two
// comments, collecting comments adds two copies and stops, where copying during the walk would
// keep meeting the new ones.
void TContainer::getTypeList(TNodeList* list, std::uint8_t type) const {
  std::vector<const TXMLNode*> found;
  // The loop has no type test of its own: it relies on getRoot and nextSibling to stay among nodes
  // of the code. The qualified call runs the base version whatever the node's class.
  for (TXMLNode* node = Nodes->getRoot(type); node != nullptr; node = node->TXMLNode::nextSibling()) {
    found.push_back(node);
  }
  appendCopies(found, list);
}

void TContainer::appendCopies(const std::vector<const TXMLNode*>& nodes, TNodeList* list) {
  if (list == nullptr) return;
  for (const TXMLNode* node : nodes) {
    // Each clone is held by a unique_ptr until it is handed over. Should a later clone or append
    // raise, the copies already appended stay in the list.
    HandOver(std::unique_ptr<TXMLNode>(node->cloneNode()), &TNodeList::appendChild, list);
  }
}

}  // namespace XMLParser
