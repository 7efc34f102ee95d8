#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "XMLParser/dom/Namespaces.h"
#include "XMLParser/dom/NodeName.h"
#include "XMLParser/framework/NodeBlocks.h"
#include "XMLParser/framework/Object.h"

namespace XMLParser {

class TNodeList;
class TStream;
class TXMLDocument;

// Base of everything that lives in a document tree or a document type.
// A node is linked into at most one TNodeList at a time and owns the node
// that follows it: destroying a node destroys the rest of its chain.
class TXMLNode : public TObject {
 public:
  // Plain construction: no name test.
  TXMLNode(const std::string& name, std::uint8_t type, TXMLDocument* document);
  TXMLNode(std::string&& name, std::uint8_t type, TXMLDocument* document);
  // The same, sharing the text of name.
  TXMLNode(const TNodeName& name, std::uint8_t type, TXMLDocument* document);
  // The same, taking the name over.
  TXMLNode(TNodeName&& name, std::uint8_t type, TXMLDocument* document) noexcept
      : Name(std::move(name)), OwnerDocument(document), NodeType(type) {}
  // A node without a name (texts, comments, CDATA sections); inline, as the
  // parser makes one per text.
  TXMLNode(std::uint8_t type, TXMLDocument* document) : OwnerDocument(document), NodeType(type) {}

  // Marks a name that its reader has already read by the XML name rules
  // (the document parser's lexer), so the classes that test their names
  // need not test it again.
  struct LexedName {};
  // Destroys the following nodes of the chain (iteratively), then itself.
  // Does not unlink the node from its list.
  ~TXMLNode() override;
  TXMLNode(const TXMLNode&) = delete;
  TXMLNode& operator=(const TXMLNode&) = delete;

  // Nodes are cut from blocks (see NodeBlocks.h); each is still deleted on
  // its own.
  static void* operator new(std::size_t size) { return AllocateFromBlock(size); }
  static void operator delete(void* node, std::size_t size) noexcept { ReleaseToBlock(node, size); }
  // A class of more than the usual alignment gets its nodes from operator new.
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* node, std::size_t /*size*/, std::align_val_t alignment) noexcept {
    ::operator delete(node, alignment);
  }

  std::string getName() const { return Name.str(); }
  // Raises EDOMException code 5 for a name that is no XML name, on the
  // classes that test their names (elements, attributes, declarations).
  void setName(const std::string& name);
  std::string getValue() const { return Value; }
  void setValue(const std::string& value) { Value = value; }
  std::uint8_t getType() const { return NodeType; }
  void setType(std::uint8_t type) { NodeType = type; }
  TXMLNode* getParent() const { return ParentNode; }
  TXMLDocument* getOwnerDocument() const { return OwnerDocument; }

  // Virtual operations, in the library's fixed order.
  // Writes the node and everything below it as XML text, indented as if it
  // stood level deep (the document's write layout decides the white space).
  virtual void Write(TStream* stream, int level);
  // Checks the node against the DTD; findings go to the document's parser.
  virtual void Validate();
  // Expands the references in Value and turns its white space into blanks.
  virtual void Normalize();
  // The neighbours in the list, of any type.
  virtual TXMLNode* previous();
  virtual TXMLNode* next();
  // A new, unlinked copy of the node and everything below it.
  virtual TXMLNode* cloneNode() const;
  // The nearest neighbour of the same type code, or nil.
  virtual TXMLNode* previousSibling();
  // The next node of this node's type, or nil. Inline, so that walks that
  // take this step once or more per node call TXMLNode::nextSibling directly.
  virtual TXMLNode* nextSibling() {
    TXMLNode* node = NextNode;
    while (node != nullptr && node->NodeType != NodeType) node = node->NextNode;
    return node;
  }

  // The node count places further on in the list, or nil.
  TXMLNode* next(int count);

  // Navigation of const nodes, giving const nodes (the same steps as the
  // virtual operations above), and the parent as a const or changeable
  // node.
  const TXMLNode* previous() const { return const_cast<TXMLNode*>(this)->previous(); }
  const TXMLNode* next() const { return const_cast<TXMLNode*>(this)->next(); }
  const TXMLNode* next(int count) const { return const_cast<TXMLNode*>(this)->next(count); }
  const TXMLNode* previousSibling() const { return const_cast<TXMLNode*>(this)->previousSibling(); }
  const TXMLNode* nextSibling() const { return const_cast<TXMLNode*>(this)->nextSibling(); }
  TXMLNode* parent() { return ParentNode; }
  const TXMLNode* parent() const { return ParentNode; }
  // Whether node stands above this one (through the parents).
  bool isAncestor(const TXMLNode* node) const;
  // The name of the type code, as "ELEMENT_NODE".
  std::string typeToTypeString() const;
  // Whether a node of child's type may stand in this node's content.
  bool childTypeAllowed(const TXMLNode* child) const;
  // Whether the node is linked in a list, with or without an owner node.
  bool isLinked() const { return Linkage != TLinkage::Unlinked; }
  // The list the node is linked in, or nil.
  const TNodeList* linkedList() const;
  // Namespace names (Namespaces in XML, as DOM Level 2 and 3 name them),
  // on every tree, whether read with TXMLParser::Namespaces or not. They
  // are computed from the declarations in scope where the node stands now
  // (its xmlns attributes and its ancestors', the xmlns defaults of the DTD,
  // and the namespaces nodes were made with), so a rename or a move answers
  // for the new name and place. An empty string stands for none (no
  // namespace, no prefix, not found). Elements and attributes have names;
  // every other node answers "".
  std::string namespaceURI() const;
  std::string prefix() const;
  std::string localName() const;
  // From the element the node is resolved in: the node itself, an
  // attribute's element, the document's document element, else the nearest
  // element above it. prefix "" asks for the default namespace.
  std::string lookupNamespaceURI(const std::string& prefix) const;
  // A prefix (never "") that stands for uri there, the nearest declared.
  std::string lookupPrefix(const std::string& uri) const;
  // Every prefix in scope there with its URI, nearest declarations first,
  // "xml" included, an undeclared default namespace left out; a default
  // namespace has the prefix "".
  std::vector<TNamespaceBinding> inScopeNamespaces() const;

  // The list of nodes the node holds (containers, fragments, document types,
  // content models, attribute-list declarations, enumerations); nil for
  // every other node.
  virtual TNodeList* heldNodes() const { return nullptr; }

  // The nodes that the XPath 1.0 expression selects with this node as the
  // context node, in document order: the tree's own nodes, not copies.
  // Raises EXPathError for a faulty expression or one whose value is no
  // node-set. Defined with XPath (xpath/).
  std::vector<TXMLNode*> selectNodes(const std::string& expression);
  // The first of them, or nil.
  TXMLNode* selectSingleNode(const std::string& expression);

  TNodeName Name;
  std::string Value;
  TXMLNode* ParentNode = nullptr;
  TXMLNode* NextNode = nullptr;
  TXMLNode* PreviousNode = nullptr;
  TXMLDocument* OwnerDocument;

 protected:
  // Construction of the classes whose names must be XML names: raises
  // EDOMException code 5 before any field is set.
  struct CheckedName {};
  TXMLNode(CheckedName, const std::string& name, std::uint8_t type, TXMLDocument* document);
  // The same, taking the name over.
  TXMLNode(CheckedName, std::string&& name, std::uint8_t type, TXMLDocument* document);
  // The same, sharing the text of a copied node's name.
  TXMLNode(CheckedName, const TNodeName& name, std::uint8_t type, TXMLDocument* document);
  // A name the lexer read; it shares its text with the document's other
  // lexed names of that text.
  TXMLNode(LexedName, std::string_view name, std::uint8_t type, TXMLDocument* document);
  // A copy's construction without a name test: the name shares the
  // source's text.
  struct CopiedName {};
  TXMLNode(CopiedName, const TNodeName& name, std::uint8_t type, TXMLDocument* document);
  // Whether setName applies the XML name test (true for the classes built
  // with CheckedName).
  virtual bool hasCheckedName() const { return false; }
  // Destroys node and the nodes that follow it in its chain.
  [[gnu::noinline]] static void destroyChain(TXMLNode* node) noexcept;

 public:
  // Last, so that the small fields of subclasses share its padding.
  std::uint8_t NodeType;

 private:
  friend class TNodeList;
  // Where the node is linked: it lets the list operations refuse nodes of
  // other lists before any link changes. Nearly every node stands in its
  // parent's own list (heldNodes()); the list of any other node is carried
  // by its name.
  enum class TLinkage : std::uint8_t { Unlinked, ParentsOwn, Carried };
  TLinkage Linkage = TLinkage::Unlinked;
};

}  // namespace XMLParser
