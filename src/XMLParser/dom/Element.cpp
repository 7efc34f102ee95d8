#include "XMLParser/dom/Element.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/SubtreeDocument.h"
#include "XMLParser/framework/HandOver.h"

namespace XMLParser {

namespace {

TXMLElement* firstElement(TXMLNode* from) { return TContainer::firstOfType<TXMLElement>(from, ELEMENT_NODE); }

bool isBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Visits root and then every element below it in pre-order. The open levels
// are kept on a heap stack, so the depth of the tree does not grow the call
// stack.
template <class Visit>
void forEachElement(const TXMLElement& root, Visit visit) {
  visit(root);
  std::vector<TXMLElement*> nextAtLevel{firstElement(root.Nodes->getFirst())};
  while (!nextAtLevel.empty()) {
    TXMLElement* element = nextAtLevel.back();
    if (element == nullptr) {
      nextAtLevel.pop_back();
      continue;
    }
    nextAtLevel.back() = firstElement(element->NextNode);
    visit(*element);
    nextAtLevel.push_back(firstElement(element->Nodes->getFirst()));
  }
}

}  // namespace

TXMLElement::TXMLElement(const std::string& name, TXMLDocument* document)
    : TContainer(CheckedName{}, name, ELEMENT_NODE, document) {}

TXMLElement::TXMLElement(std::string&& name, TXMLDocument* document)
    : TContainer(CheckedName{}, std::move(name), ELEMENT_NODE, document) {}

TXMLElement::TXMLElement(LexedName, std::string_view name, TXMLDocument* document)
    : TContainer(LexedName{}, name, ELEMENT_NODE, document) {}

TXMLElement::TXMLElement(CopyTag, const TXMLElement& source)
    : TContainer(CheckedName{}, source.Name, ELEMENT_NODE, source.OwnerDocument) {
  Value = source.Value;
  Name.copyBinding(source.Name);
}

std::unique_ptr<TXMLElement> TXMLElement::shallowCopy(const TXMLElement& source) {
  return std::unique_ptr<TXMLElement>(new TXMLElement(CopyTag{}, source));
}

// The content is destroyed as one work chain: before a container on it is
// destroyed, its own content is cut off and linked in right after it. No
// node below this one has anything left to destroy recursively, the walk
// needs no memory of its own, and it goes in document order, the order in
// which a parsed tree lies in memory.
TXMLElement::~TXMLElement() {
  // The elements of a tree being destroyed come here with their content
  // already taken.
  if (!Nodes->hasChildNodes()) return;
  TXMLNode* node = Nodes->releaseChain();
  while (node != nullptr) {
    TNodeList* held = node->heldNodes();
    if (held != nullptr && held->hasChildNodes()) {
      held->getLast()->NextNode = node->NextNode;
      node->NextNode = held->releaseChain();
    }
    TXMLNode* following = node->NextNode;
    node->NextNode = nullptr;
    delete node;
    node = following;
  }
}

void TXMLElement::appendChild(TXMLElement* element) { Nodes->appendChild(element); }

bool TXMLElement::hasChild() const { return getFirstChild() != nullptr; }

TXMLElement* TXMLElement::removeChild(TXMLElement* element) {
  Nodes->removeChild(element);
  return element;
}

TXMLElement* TXMLElement::getChild(int index) const {
  return dynamic_cast<TXMLElement*>(Nodes->item(index, ELEMENT_NODE));
}

void TXMLElement::getChildren(TNodeList* list) const { getTypeList(list, ELEMENT_NODE); }

TXMLElement* TXMLElement::getFirstChild() const { return firstElement(Nodes->getFirst()); }

TXMLElement* TXMLElement::previousSibling() {
  return dynamic_cast<TXMLElement*>(TXMLNode::previousSibling());
}

TXMLElement* TXMLElement::nextSibling() { return dynamic_cast<TXMLElement*>(TXMLNode::nextSibling()); }

// A text node left blank by normalization is unlinked and destroyed. When
// Normalize raises, the node stays appended.
void TXMLElement::setCharData(TXMLText* text) {
  Nodes->appendChild(text);
  text->Normalize();
  dropIfBlank(text);
}

// The element owns the text from the start: normalization may fail after it
// was linked.
void TXMLElement::addCharData(std::string_view data, bool preserveWhiteSpace) {
  auto* linked = new TXMLText(std::string(), OwnerDocument);
  Nodes->appendNew(linked);
  linked->SetNormalizedData(data, preserveWhiteSpace);
  if (!preserveWhiteSpace) {
    dropIfBlank(linked);
  } else if (linked->Value.empty()) {
    delete Nodes->removeChild(linked);
  }
}

void TXMLElement::dropIfBlank(TXMLText* text) {
  if (isBlank(text->Value)) delete Nodes->removeChild(text);
}

TXMLText* TXMLElement::getFirstCharData() const {
  return firstOfType<TXMLText>(Nodes->getFirst(), TEXT_NODE);
}

void TXMLElement::getCharDatas(TNodeList* list) const { getTypeList(list, TEXT_NODE); }

bool TXMLElement::hasCharData() const { return Nodes->getRoot(TEXT_NODE) != nullptr; }

TXMLNode* TXMLElement::removeCharData(TXMLText* text) { return Nodes->removeChild(text); }

void TXMLElement::setCData(TXMLCData* section) { Nodes->appendChild(section); }

TXMLCData* TXMLElement::getFirstCData() const {
  return firstOfType<TXMLCData>(Nodes->getFirst(), CDATA_SECTION_NODE);
}

void TXMLElement::getCDatas(TNodeList* list) const { getTypeList(list, CDATA_SECTION_NODE); }

bool TXMLElement::hasCData() const { return Nodes->getRoot(CDATA_SECTION_NODE) != nullptr; }

TXMLNode* TXMLElement::removeCData(TXMLCData* section) { return Nodes->removeChild(section); }

TNodeList* TXMLElement::getElementsByTagName(const std::string& name) const {
  return HandOver(std::make_unique<TNodeList>(OwnerDocument, const_cast<TXMLElement*>(this)),
                  &TXMLElement::getByTagName, this, name);
}

// Names are compared exactly; "*" is a name like any other.
void TXMLElement::getByTagName(const std::string& name, TNodeList* list) const {
  std::vector<const TXMLNode*> found;
  forEachElement(*this, [&](const TXMLElement& element) {
    if (element.Name == name) found.push_back(&element);
  });
  appendCopies(found, list);
}

TNodeList* TXMLElement::getAttributesByType(std::uint8_t type) const {
  return HandOver(std::make_unique<TNodeList>(OwnerDocument, const_cast<TXMLElement*>(this)),
                  &TXMLElement::getByType, this, type);
}

void TXMLElement::getByType(std::uint8_t type, TNodeList* list) const {
  std::vector<const TXMLNode*> found;
  forEachElement(*this, [&](const TXMLElement& element) {
    for (TXMLNode* node = element.Nodes->getRoot(ATTRIBUTE_NODE); node != nullptr;
         node = node->TXMLNode::nextSibling()) {
      const auto* attr = dynamic_cast<const TXMLAttr*>(node);
      if (attr != nullptr && attr->GetAttrType() == type) found.push_back(attr);
    }
  });
  appendCopies(found, list);
}

// A deep copy built level by level from a work list of (source, copy) pairs,
// so that deep trees do not grow the call stack. The copy stays owned by the
// unique_ptr until it is complete, so a failing copy leaks nothing.
TXMLElement* TXMLElement::cloneNode() const {
  std::unique_ptr<TXMLElement> root = shallowCopy(*this);
  std::vector<std::pair<const TXMLElement*, TXMLElement*>> pending{{this, root.get()}};
  while (!pending.empty()) {
    const auto [source, copy] = pending.back();
    pending.pop_back();
    for (const TXMLNode* node = source->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
      const auto* element = dynamic_cast<const TXMLElement*>(node);
      std::unique_ptr<TXMLNode> child(element != nullptr ? shallowCopy(*element).release()
                                                         : node->cloneNode());
      copy->Nodes->appendChild(child.get());
      if (element != nullptr) pending.emplace_back(element, static_cast<TXMLElement*>(child.get()));
      child.release();
    }
  }
  return root.release();
}

// Adding an element's content to itself copies what it held when called.
// The copies, down to their last attribute, belong to this element's
// document; the source keeps its own.
void TXMLElement::InsertElementContent(TXMLElement* element) {
  if (element == nullptr) return;
  const TXMLNode* last = element->Nodes->getLast();
  for (TXMLNode* node = element->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType != ATTRIBUTE_NODE) {
      std::unique_ptr<TXMLNode> copy(node->cloneNode());
      setSubtreeDocument(copy.get(), OwnerDocument);
      HandOver(std::move(copy), &TNodeList::appendChild, Nodes);
    }
    if (node == last) break;
  }
}

}  // namespace XMLParser
