#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "XMLParser/dom/Container.h"

namespace XMLParser {

class TXMLCData;
class TXMLText;

// An element: its attributes, texts, CDATA sections, comments, processing
// instructions, references and child elements in one list (TContainer).
class TXMLElement : public TContainer {
 public:
  TXMLElement(const std::string& name, TXMLDocument* document);
  TXMLElement(std::string&& name, TXMLDocument* document);
  TXMLElement(LexedName, std::string_view name, TXMLDocument* document);
  ~TXMLElement() override;

  std::string tagName() const { return Name; }

  void appendChild(TXMLElement* element);
  bool hasChild() const;
  TXMLElement* removeChild(TXMLElement* element);
  TXMLElement* getChild(int index) const;  // counted from 1
  void getChildren(TNodeList* list) const;
  TXMLElement* getFirstChild() const;
  TXMLElement* previousSibling() override;
  TXMLElement* nextSibling() override;

  // Appends the text node, normalizes it and drops (destroys) it again when
  // it holds only white space: the caller must not use it afterwards. When
  // Normalize raises, the node stays appended.
  void setCharData(TXMLText* text);
  // setCharData of a new text node whose value is the normalization of
  // data (the text as read). With preserveWhiteSpace the text keeps its
  // white space (TXMLText::SetNormalizedData) and is dropped only when it
  // comes out empty.
  void addCharData(std::string_view data, bool preserveWhiteSpace = false);
  TXMLText* getFirstCharData() const;
  void getCharDatas(TNodeList* list) const;
  bool hasCharData() const;
  TXMLNode* removeCharData(TXMLText* text);

  void setCData(TXMLCData* section);
  TXMLCData* getFirstCData() const;
  void getCDatas(TNodeList* list) const;
  bool hasCData() const;
  TXMLNode* removeCData(TXMLCData* section);

  // New lists (owned by the caller) of copies.
  TNodeList* getElementsByTagName(const std::string& name) const;
  void getByTagName(const std::string& name, TNodeList* list) const;
  TNodeList* getAttributesByType(std::uint8_t type) const;
  void getByType(std::uint8_t type, TNodeList* list) const;

  TXMLElement* cloneNode() const override;
  // Appends copies of everything element holds but its attributes: how the
  // markup of an entity's replacement text joins the tree.
  void InsertElementContent(TXMLElement* element);

  void Write(TStream* stream, int level) override;
  void Validate() override;

  // Namespaces (NamespaceOperations.cpp). namespaceURI "" is no namespace;
  // "*" for either argument of the look-ups matches any.
  // The tree's own elements (no copies) of that namespace and local name,
  // this element and those below it in document order, as
  // getElementsByTagName walks.
  std::vector<TXMLElement*> getElementsByTagNameNS(const std::string& namespaceURI,
                                                   const std::string& localName) const;
  // The first attribute of that namespace and local name, or nil.
  TXMLAttr* getAttributeNodeNS(const std::string& namespaceURI, const std::string& localName) const;
  std::string getAttributeNS(const std::string& namespaceURI, const std::string& localName) const;
  bool hasAttributeNS(const std::string& namespaceURI, const std::string& localName) const;
  // The attribute of namespaceURI and the local name of qualifiedName takes
  // its prefix and the value (as setAttribute gives it); without one, a new
  // attribute made with that namespace (createAttributeNS) is appended.
  // EDOMException NAMESPACE_ERR as createAttributeNS raises it.
  void setAttributeNS(const std::string& namespaceURI, const std::string& qualifiedName,
                      const std::string& value);

  // The convenience layer (ContainerRanges.cpp, ContainerValues.cpp).
  const TXMLElement* previousSibling() const;
  const TXMLElement* nextSibling() const;
  // Replaces the element's content (all but its attributes) by one text
  // node holding these characters as they stand ("Tom & Jerry" is written
  // as Tom &amp; Jerry); an empty text leaves no content.
  void setText(std::string_view literal);
  // The same with the canonical text of value ("42", "0.5", "true").
  template <class T, class = std::enable_if_t<IsTypedValue<T>>>
  void setText(T value) {
    setText(std::string_view(FormatTypedValue(value)));
  }

 protected:
  bool hasCheckedName() const override { return true; }

 private:
  struct CopyTag {};
  // Name (tested again), document and value, without the content.
  TXMLElement(CopyTag, const TXMLElement& source);
  static std::unique_ptr<TXMLElement> shallowCopy(const TXMLElement& source);
  // Destroys the appended text node again when it holds only white space.
  void dropIfBlank(TXMLText* text);
};

// node->heldNodes() without the virtual call for a node of exactly the
// element class, the walks' most frequent case: a subclass may hold another
// list. The class descriptions' addresses compare at once; where one class
// has two (across shared libraries), the virtual call answers.
inline TNodeList* HeldNodesOf(const TXMLNode* node) {
  if (&typeid(*node) == &typeid(TXMLElement)) return static_cast<const TXMLElement*>(node)->Nodes.get();
  return node->heldNodes();
}

}  // namespace XMLParser
