#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeRange.h"
#include "XMLParser/dom/TypedValue.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

class TXMLAttr;
class TXMLComment;
class TXMLElement;
class TXMLPI;

// The list of a container, stored inside the container (one allocation for
// both) and used like a pointer to it. Like a pointer member it leaves the
// list changeable through a const container.
class TContainerNodes {
 public:
  TContainerNodes(TXMLDocument* document, TXMLNode* owner) : List(document, owner) {}
  TContainerNodes(const TContainerNodes&) = delete;
  TContainerNodes& operator=(const TContainerNodes&) = delete;

  TNodeList* get() const { return &List; }
  operator TNodeList*() const { return &List; }
  TNodeList* operator->() const { return &List; }
  TNodeList& operator*() const { return List; }
  // Range-for over the list: for (TXMLNode* node : element->Nodes).
  TNodeIterator<TXMLNode> begin() const { return List.begin(); }
  TNodeIterator<TXMLNode> end() const { return List.end(); }

 private:
  // Known to be its owner's own list without asking the owner.
  class TOwnList final : public TNodeList {
   public:
    using TNodeList::TNodeList;

   protected:
    bool noteChange() override { return true; }
  };

  mutable TOwnList List;
};

// A node that holds other nodes: attributes, comments, processing
// instructions, text, CDATA sections, references and child elements stand in
// ONE list in insertion order; typed operations filter it by node type code.
class TContainer : public TXMLNode {
 public:
  TContainer(const std::string& name, std::uint8_t type, TXMLDocument* document);
  TContainer(std::string&& name, std::uint8_t type, TXMLDocument* document);
  ~TContainer() override = default;

  TXMLNode* getFirstNode() const;

  // The value of the attribute of that name (ASCII case ignored); empty when
  // there is none.
  std::string getAttribute(const std::string& name) const;
  bool hasAttribute() const;
  // An existing attribute gets the value as given; a new one is made with
  // the value normalized (references expanded).
  void setAttribute(const std::string& name, const std::string& value);
  // The same, taking the name and the value over.
  void setAttribute(std::string&& name, std::string&& value);
  TXMLAttr* removeAttribute(const std::string& name);
  TXMLAttr* getAttributeNode(const std::string& name) const;
  // Appends an unlinked attribute of this document; refuses a name the
  // container has already (EDOMException code 15).
  TXMLAttr* setAttributeNode(TXMLAttr* attr);
  TXMLAttr* getFirstAttribute() const;
  void getAttributes(TNodeList* list) const;
  TXMLAttr* removeAttributeNode(TXMLAttr* attr);

  // Unlinks node and hands it to the caller.
  TXMLNode* removeNode(TXMLNode* node);
  // Links node after ref (at the end when ref is nil).
  void insertNode(TXMLNode* node, TXMLNode* ref);

  void setComment(TXMLComment* comment);
  TXMLComment* getFirstComment() const;
  void getComments(TNodeList* list) const;
  bool hasComment() const;
  TXMLNode* removeComment(TXMLComment* comment);

  void setPI(TXMLPI* pi);
  TXMLPI* getFirstPI() const;
  void getPIs(TNodeList* list) const;
  bool hasPI() const;
  TXMLNode* removePI(TXMLPI* pi);
  TXMLPI* removePI(const std::string& target);

  // Appends copies of the nodes of that type code; the other get...(list)
  // operations use it. A nil list collects nothing.
  void getTypeList(TNodeList* list, std::uint8_t type) const;

  // The first node of the chain from `from` on that has the type code and is
  // of class T, or nil. Checking the class too keeps the typed accessors safe
  // when setType gave another kind of node that code.
  template <class T>
  static T* firstOfType(TXMLNode* from, std::uint8_t type) {
    for (TXMLNode* node = from; node != nullptr; node = node->NextNode) {
      if (node->NodeType != type) continue;
      // Nodes of exactly the class, nearly all of them, need no search of
      // the class tree.
      if (typeid(*node) == typeid(T)) return static_cast<T*>(node);
      if (auto* typed = dynamic_cast<T*>(node)) return typed;
    }
    return nullptr;
  }

  TNodeList* heldNodes() const override { return Nodes.get(); }

  // Ranges, look-ups and values (ContainerRanges.cpp, ContainerValues.cpp).
  // Names compare as the library's look-ups do, ignoring ASCII case; the
  // ...Exact forms compare exactly. Const containers give const nodes.
  //
  // The nodes it holds but its attributes (text, elements, comments, ...),
  // optionally only those of a name (elements, processing instructions).
  TNodeRange<TXMLNode> children();
  TNodeRange<const TXMLNode> children() const;
  TNodeRange<TXMLNode> children(const std::string& name);
  TNodeRange<const TXMLNode> children(const std::string& name) const;
  TNodeRange<TXMLNode> childrenExact(const std::string& name);
  TNodeRange<const TXMLNode> childrenExact(const std::string& name) const;
  // Its child elements, optionally only those of a name.
  TNodeRange<TXMLElement> elements();
  TNodeRange<const TXMLElement> elements() const;
  TNodeRange<TXMLElement> elements(const std::string& name);
  TNodeRange<const TXMLElement> elements(const std::string& name) const;
  TNodeRange<TXMLElement> elementsExact(const std::string& name);
  TNodeRange<const TXMLElement> elementsExact(const std::string& name) const;
  TNodeRange<TXMLAttr> attributes();
  TNodeRange<const TXMLAttr> attributes() const;
  // The first child element of the name, or nil.
  TXMLElement* child(const std::string& name);
  const TXMLElement* child(const std::string& name) const;
  TXMLElement* childExact(const std::string& name);
  const TXMLElement* childExact(const std::string& name) const;
  // The attribute node of the name, or nil: a missing attribute and an
  // empty one differ.
  TXMLAttr* attribute(const std::string& name);
  const TXMLAttr* attribute(const std::string& name) const;
  TXMLAttr* attributeExact(const std::string& name);
  const TXMLAttr* attributeExact(const std::string& name) const;
  bool hasAttribute(const std::string& name) const;
  bool hasAttributeExact(const std::string& name) const;
  // The characters of the attribute's value (references expanded, as the
  // tree holds them); empty when there is none. Valid until it changes.
  std::string_view attributeValue(const std::string& name) const;
  // XML's string-value: the characters of every text and CDATA section
  // below the container, in document order.
  std::string text() const;
  // The attribute's value, or the text, read as T (TypedValue.h); fallback
  // when it is missing or not of T's form.
  template <class T>
  T attributeAs(const std::string& name, T fallback) const {
    static_assert(IsTypedValue<T>, "attributeAs reads bool, integer and floating-point values");
    const TXMLAttr* found = attribute(name);
    T value = fallback;
    return found != nullptr && ParseTypedValue(valueOf(*found), value) ? value : fallback;
  }
  template <class T>
  T textAs(T fallback) const {
    static_assert(IsTypedValue<T>, "textAs reads bool, integer and floating-point values");
    T value = fallback;
    return ParseTypedValue(text(), value) ? value : fallback;
  }
  // Sets the attribute to the canonical text of value ("42", "0.5", "true").
  template <class T, class = std::enable_if_t<IsTypedValue<T>>>
  void setAttribute(const std::string& name, T value) {
    setAttributeLiteral(name, FormatTypedValue(value));
  }
  // Sets the attribute (made when missing) to these characters as they
  // stand: "Tom & Jerry" is written as Tom &amp; Jerry.
  void setAttributeLiteral(const std::string& name, std::string_view literal);
  // Makes an element of the name and appends it (as the document element,
  // to a document); returns it.
  TXMLElement* appendElement(const std::string& name);

  TContainerNodes Nodes;

 protected:
  // Construction with the XML name test (elements).
  TContainer(CheckedName, const std::string& name, std::uint8_t type, TXMLDocument* document);
  TContainer(CheckedName, std::string&& name, std::uint8_t type, TXMLDocument* document);
  TContainer(LexedName, std::string_view name, std::uint8_t type, TXMLDocument* document);
  TContainer(CheckedName, const TNodeName& name, std::uint8_t type, TXMLDocument* document);

  // Appends a copy of each node to list (nothing when list is nil). Searches
  // gather their nodes before the first copy is linked, so a list inside the
  // searched tree cannot feed the search.
  static void appendCopies(const std::vector<const TXMLNode*>& nodes, TNodeList* list);
  // A range over this container's nodes.
  template <class Node>
  TNodeRange<Node> range(TNodeFilter filter) const;
  static std::string_view valueOf(const TXMLAttr& attr);
};

}  // namespace XMLParser
