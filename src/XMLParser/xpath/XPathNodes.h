#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "XMLParser/dom/Namespaces.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// XPath's data model over the library's trees. Its nodes are the tree's
// own: the document, elements, attributes (not the namespace declarations
// among them), comments, processing instructions, and text nodes, each the
// first of a run of adjacent text and CDATA nodes. The document type, its
// declarations, entity reference nodes and the document's XML declaration
// values are not in the model. A namespace node is the attribute that
// declares it together with the element whose namespace node it is.
struct TXPathNode {
  TXMLNode* Node = nullptr;
  TXMLNode* NamespaceOwner = nullptr;  // for namespace nodes only

  bool operator==(const TXPathNode& other) const {
    return Node == other.Node && NamespaceOwner == other.NamespaceOwner;
  }
};

using TXPathNodes = std::vector<TXPathNode>;

enum class TXPathKind : std::uint8_t { Root, Element, Attribute, Namespace, Text, Comment, PI, None };

TXPathKind KindOf(const TXPathNode& node);
// The kind of a tree node seen as a child (element, text, comment, PI) or
// as the root; None for what the model leaves out.
TXPathKind KindOfTreeNode(const TXMLNode* node);

// The raw list of a node that has children in the model (the document, a
// fragment, an element), or nil.
inline const TNodeList* ModelChildList(const TXMLNode* node) {
  const std::uint8_t type = node->NodeType;
  return type == ELEMENT_NODE || type == DOCUMENT_NODE || type == DOCUMENT_FRAGMENT_NODE ? node->heldNodes()
                                                                                         : nullptr;
}

// Children in the model, in document order (null at the end): elements,
// comments, PIs and the first node of each text run.
TXMLNode* FirstChild(const TXMLNode* parent);
TXMLNode* NextChild(const TXMLNode* child);
TXMLNode* LastChild(const TXMLNode* parent);
TXMLNode* PreviousChild(const TXMLNode* child);
// The parent in the model: the element of an attribute or namespace node,
// null for the root.
TXMLNode* ParentOf(const TXPathNode& node);
// The topmost node above node (the document, for a node of a document).
TXMLNode* RootOf(const TXPathNode& node);

// The string-value; for an element or a text run of more than one node,
// built in scratch.
std::string_view StringValue(const TXPathNode& node, std::string& scratch);
std::string StringValue(const TXPathNode& node);

// The URI that prefix ("" for the default namespace) stands for at element,
// from the bindings in scope there (ForEachOwnBinding: xmlns attributes,
// the namespaces nodes were made with, the DTD's xmlns defaults); found is
// false when none binds it (an empty URI with found set undeclares the
// default namespace).
std::string_view LookupNamespace(const TXMLNode* element, std::string_view prefix, bool& found);

// Expanded names: the namespace URI and the local part. A prefix that no
// declaration binds leaves the whole name local, without a namespace.
struct TXPathName {
  std::string_view URI;
  std::string_view Local;
};
TXPathName ExpandedName(const TXPathNode& node);
// The name as written (name()), empty for nodes without one.
std::string_view QualifiedName(const TXPathNode& node);

// Document order over one tree, built on first use in one walk.
class TXPathOrder {
 public:
  // Sorts nodes into document order and drops duplicates.
  void Sort(TXPathNodes& nodes);

 private:
  std::uint64_t Key(const TXPathNode& node);
  void Build(TXMLNode* root);

  std::unordered_map<const TXMLNode*, std::uint32_t> Ordinals;
};

}  // namespace XMLParser
