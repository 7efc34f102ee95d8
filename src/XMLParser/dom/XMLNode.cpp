/*
 * Implements the behaviour nodes share: construction with or without a name test, destruction of a
 * chain, stepping along siblings and parents, and the rules on which child types a node takes. The
 * constructors differ only in how they obtain Name; owner and type are then stored as given.
 * Navigation reads the link fields directly and gives nil at the end of a chain. The child rules
 * go by NodeType alone, not by the node's class.
 */
#include "XMLParser/dom/XMLNode.h"

#include <utility>

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NameCache.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

namespace {

// Returns its argument, so that the test can stand inside a field initializer or an assignment and
// throw before anything is stored.
const std::string& checkedName(const std::string& name) {
  if (!isValidName(name)) {
    throw EDOMException(INVALID_CHARACTER_ERR,
                        Format("TXMLDocument.TXMLNode.Create('%s'): invalid character(s) for name", name));
  }
  return name;
}

// The declaration, content model and enumeration codes have no text of their own and give
// UNKNOWN_NODE, like an unassigned code.
std::string typeName(std::uint8_t type) {
  switch (type) {
    case ELEMENT_NODE:
      return "ELEMENT_NODE";
    case ATTRIBUTE_NODE:
      return "ATTRIBUTE_NODE";
    case TEXT_NODE:
      return "TEXT_NODE";
    case CDATA_SECTION_NODE:
      return "CDATA_SECTION_NODE";
    case COMMENT_NODE:
      return "COMMENT_NODE";
    case PROCESSING_INSTRUCTION_NODE:
      return "PROCESSING_INSTRUCTION_NODE";
    case ENTITY_REFERENCE_NODE:
      return "ENTITY_REFERENCE_NODE";
    case ENTITY_NODE:
      return "ENTITY_NODE";
    case NOTATION_NODE:
      return "NOTATION_NODE";
    case DOCUMENT_TYPE_NODE:
      return "DOCUMENT_TYPE_NODE";
    case DOCUMENT_NODE:
      return "DOCUMENT_NODE";
    case DOCUMENT_FRAGMENT_NODE:
      return "DOCUMENT_FRAGMENT_NODE";
    default:
      return "UNKNOWN_NODE";
  }
}

// A lexed name outside any document, which has no names to share. Out of
// line, so that the constructor of the lexed nodes stays small.
[[gnu::noinline]] TNodeName nameOfItsOwn(std::string_view name) { return TNodeName(name); }

// The types allowed inside an element, an entity, an entity reference or a fragment; attributes
// are not among them.
bool isContentType(std::uint8_t type) {
  switch (type) {
    case ELEMENT_NODE:
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
    case COMMENT_NODE:
    case PROCESSING_INSTRUCTION_NODE:
    case ENTITY_REFERENCE_NODE:
      return true;
    default:
      return false;
  }
}

// Unlike element content, this leaves out text, CDATA sections and entity references, and adds the
// document type.
bool isDocumentChildType(std::uint8_t type) {
  return type == ELEMENT_NODE || type == COMMENT_NODE || type == PROCESSING_INSTRUCTION_NODE ||
         type == DOCUMENT_TYPE_NODE;
}

}  // namespace

TXMLNode::TXMLNode(const std::string& name, std::uint8_t type, TXMLDocument* document)
    : Name(name), OwnerDocument(document), NodeType(type) {}

TXMLNode::TXMLNode(std::string&& name, std::uint8_t type, TXMLDocument* document)
    : Name(std::move(name)), OwnerDocument(document), NodeType(type) {}

TXMLNode::TXMLNode(const TNodeName& name, std::uint8_t type, TXMLDocument* document)
    : Name(name), OwnerDocument(document), NodeType(type) {}

// The name is not tested here. With a document it comes from that document's LexedNames, which
// must therefore exist before the first lexed node is built.
TXMLNode::TXMLNode(LexedName, std::string_view name, std::uint8_t type, TXMLDocument* document)
    : Name(document != nullptr ? document->LexedNames->Get(name) : nameOfItsOwn(name)),
      OwnerDocument(document),
      NodeType(type) {}

// The comma runs the test first and then yields the TNodeName itself, so the new node shares the
// text; passing on checkedName's string would allocate another.
TXMLNode::TXMLNode(CheckedName, const TNodeName& name, std::uint8_t type, TXMLDocument* document)
    : Name((checkedName(name.str()), name)), OwnerDocument(document), NodeType(type) {}

TXMLNode::TXMLNode(CopiedName, const TNodeName& name, std::uint8_t type, TXMLDocument* document)
    : Name(name), OwnerDocument(document), NodeType(type) {}

// The name is tested in the initializer of the first field, so an invalid
// name raises before any field is set.
TXMLNode::TXMLNode(CheckedName, const std::string& name, std::uint8_t type, TXMLDocument* document)
    : Name(checkedName(name)), OwnerDocument(document), NodeType(type) {}

// The test has to finish before the move; the comma operator guarantees that order.
TXMLNode::TXMLNode(CheckedName, std::string&& name, std::uint8_t type, TXMLDocument* document)
    : Name((checkedName(name), std::move(name))), OwnerDocument(document), NodeType(type) {}

// Nearly every node is destroyed with no chain left behind it (a tree's
// destruction cuts each node off first), so the walk stays out of line.
TXMLNode::~TXMLNode() {
  if (NextNode != nullptr) destroyChain(NextNode);
}

// Each node is cut off before it is destroyed, so its own destructor has no
// chain left to walk: the stack stays flat however long the chain is.
void TXMLNode::destroyChain(TXMLNode* node) noexcept {
  while (node != nullptr) {
    TXMLNode* following = node->NextNode;
    node->NextNode = nullptr;
    delete node;
    node = following;
  }
}

// An invalid name throws before the assignment, so the old name stays. Setting an equal name
// changes nothing and counts no rename.
void TXMLNode::setName(const std::string& name) { Name = hasCheckedName() ? checkedName(name) : name; }

// ParentNode is read only under ParentsOwn, which requires it to be set. A carried list is found
// through the name instead, and other linkages give nil.
const TNodeList* TXMLNode::linkedList() const {
  switch (Linkage) {
    case TLinkage::ParentsOwn:
      return ParentNode->heldNodes();
    case TLinkage::Carried:
      return Name.carriedList();
    default:
      return nullptr;
  }
}

TXMLNode* TXMLNode::previous() { return PreviousNode; }

TXMLNode* TXMLNode::next() { return NextNode; }

// A count of zero or less gives this node itself; a count past the end of the chain gives nil.
TXMLNode* TXMLNode::next(int count) {
  TXMLNode* node = this;
  for (int i = 0; i < count && node != nullptr; ++i) node = node->NextNode;
  return node;
}

// Copies name, type, owner and Value, but no links and no held nodes. The copied name shares its
// text and leaves behind a carried list or bound namespace.
TXMLNode* TXMLNode::cloneNode() const {
  auto* copy = new TXMLNode(CopiedName{}, Name, NodeType, OwnerDocument);
  copy->Value = Value;
  return copy;
}

// Skips nodes of other types: from an element preceded by a text and, before that, an element, it
// gives that element, where previous() gives the text.
TXMLNode* TXMLNode::previousSibling() {
  TXMLNode* node = PreviousNode;
  while (node != nullptr && node->NodeType != NodeType) node = node->PreviousNode;
  return node;
}

// Asks whether node is above this one, not the reverse. A node is not its own ancestor, and nil
// gives false.
bool TXMLNode::isAncestor(const TXMLNode* node) const {
  for (const TXMLNode* above = ParentNode; above != nullptr; above = above->ParentNode) {
    if (above == node) return true;
  }
  return false;
}

std::string TXMLNode::typeToTypeString() const { return typeName(NodeType); }

// Compares types only: it does not look at children already present, so a document that has an
// element still answers true for another. Types not listed, such as text and comments, take no
// children.
bool TXMLNode::childTypeAllowed(const TXMLNode* child) const {
  if (child == nullptr) return false;
  switch (NodeType) {
    case ELEMENT_NODE:
    case ENTITY_REFERENCE_NODE:
    case ENTITY_NODE:
    case DOCUMENT_FRAGMENT_NODE:
      return isContentType(child->NodeType);
    case ATTRIBUTE_NODE:
      return child->NodeType == TEXT_NODE || child->NodeType == ENTITY_REFERENCE_NODE;
    case DOCUMENT_NODE:
      return isDocumentChildType(child->NodeType);
    default:
      return false;
  }
}

}  // namespace XMLParser
