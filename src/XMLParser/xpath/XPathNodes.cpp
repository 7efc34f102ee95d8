/*
 * Presents the parser's tree as XPath's data model. Adjacent text and CDATA nodes count as one
 * text node, represented by the first of the run, while attributes, which share a list with the
 * children, are passed over. The child functions, string values and names rest on these rules, and
 * a node with a NamespaceOwner is treated as a namespace node throughout. TXPathOrder numbers a
 * tree by the same child walk when a node without a number is first asked for, and sorts node-sets
 * by those numbers.
 */
#include "XMLParser/xpath/XPathNodes.h"

#include <algorithm>

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"

namespace XMLParser {

namespace {

bool IsText(const TXMLNode* node) {
  return node->NodeType == TEXT_NODE || node->NodeType == CDATA_SECTION_NODE;
}

// The first node of the text run that node stands in.
const TXMLNode* RunHead(const TXMLNode* node) {
  while (node->PreviousNode != nullptr && IsText(node->PreviousNode)) node = node->PreviousNode;
  return node;
}

// Expects the first node of a run; started further on, it would miss text held by earlier nodes.
bool RunHasText(const TXMLNode* head) {
  for (const TXMLNode* node = head; node != nullptr && IsText(node); node = node->NextNode) {
    if (!node->Value.empty()) return true;
  }
  return false;
}

// A run counts once, at its first node, and just if some node in it has text. That first node may
// itself be empty: an empty text node followed by CDATA "a" is still the child.
bool IsModelChild(const TXMLNode* node) {
  switch (node->NodeType) {
    case ELEMENT_NODE:
    case COMMENT_NODE:
    case PROCESSING_INSTRUCTION_NODE:
      return true;
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
      return (node->PreviousNode == nullptr || !IsText(node->PreviousNode)) && RunHasText(node);
    default:
      return false;
  }
}

// Appends text to the value being built: the first piece stays a view,
// later pieces go to scratch.
struct TValueBuilder {
  // Must outlive the view that Value returns, and is written to only from the second non-empty
  // piece on. A value made of one piece therefore costs no copy.
  std::string& Scratch;
  std::string_view Result;
  bool Copied = false;

  void Add(const std::string& text) {
    if (text.empty()) return;
    if (Result.empty() && !Copied) {
      Result = text;
      return;
    }
    // The first piece is copied ahead of the second. With "a", "b" and "c", Result views "a", then
    // Scratch holds "ab" and then "abc".
    if (!Copied) {
      Scratch.assign(Result.data(), Result.size());
      Copied = true;
    }
    Scratch += text;
  }
  std::string_view Value() const { return Copied ? std::string_view(Scratch) : Result; }
};

// Every text below node, in document order, without recursion.
void AddDescendantText(const TXMLNode* start, TValueBuilder& builder) {
  const TNodeList* list = ModelChildList(start);
  const TXMLNode* node = list != nullptr ? list->FirstNode : nullptr;
  // Counts the levels below start, so that the climb stops there and the walk never goes on to the
  // siblings of start.
  int depth = 0;
  while (node != nullptr) {
    if (IsText(node)) builder.Add(node->Value);
    // Only elements are entered; comments and processing instructions add nothing to the value of
    // what contains them.
    if (node->NodeType == ELEMENT_NODE) {
      const TNodeList* children = node->heldNodes();
      if (children != nullptr && children->FirstNode != nullptr) {
        node = children->FirstNode;
        ++depth;
        continue;
      }
    }
    while (node->NextNode == nullptr && depth > 0) {
      node = node->ParentNode;
      --depth;
    }
    node = node->NextNode;
  }
}

}  // namespace

TXPathKind KindOfTreeNode(const TXMLNode* node) {
  switch (node->NodeType) {
    case ELEMENT_NODE:
      return TXPathKind::Element;
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
      return TXPathKind::Text;
    case COMMENT_NODE:
      return TXPathKind::Comment;
    case PROCESSING_INSTRUCTION_NODE:
      return TXPathKind::PI;
    case DOCUMENT_NODE:
    case DOCUMENT_FRAGMENT_NODE:
      return TXPathKind::Root;
    default:
      return TXPathKind::None;
  }
}

// The owner is tested first because a namespace node refers to its declaration, which is an
// attribute in the tree.
TXPathKind KindOf(const TXPathNode& node) {
  if (node.NamespaceOwner != nullptr) return TXPathKind::Namespace;
  if (node.Node->NodeType == ATTRIBUTE_NODE) return TXPathKind::Attribute;
  return KindOfTreeNode(node.Node);
}

TXMLNode* FirstChild(const TXMLNode* parent) {
  const TNodeList* list = ModelChildList(parent);
  if (list == nullptr) return nullptr;
  for (TXMLNode* node = list->FirstNode; node != nullptr; node = node->NextNode) {
    if (IsModelChild(node)) return node;
  }
  return nullptr;
}

// The remaining nodes of a text run are skipped without special care, since each has text before
// it and so is no model child.
TXMLNode* NextChild(const TXMLNode* child) {
  for (TXMLNode* node = child->NextNode; node != nullptr; node = node->NextNode) {
    if (IsModelChild(node)) return node;
  }
  return nullptr;
}

namespace {

// The model child at or before node, walking back.
TXMLNode* ChildAtOrBefore(const TXMLNode* node) {
  // From the end of a run it first jumps to the head, the one node that can stand for the run. If
  // the run is empty, the search goes on before that head.
  while (node != nullptr) {
    if (IsText(node)) node = RunHead(node);
    if (IsModelChild(node)) return const_cast<TXMLNode*>(node);
    node = node->PreviousNode;
  }
  return nullptr;
}

}  // namespace

TXMLNode* LastChild(const TXMLNode* parent) {
  const TNodeList* list = ModelChildList(parent);
  return list != nullptr ? ChildAtOrBefore(list->LastNode) : nullptr;
}

TXMLNode* PreviousChild(const TXMLNode* child) { return ChildAtOrBefore(child->PreviousNode); }

TXMLNode* ParentOf(const TXPathNode& node) {
  return node.NamespaceOwner != nullptr ? node.NamespaceOwner : node.Node->ParentNode;
}

// The result need not be a document: for a detached subtree it is the topmost node.
TXMLNode* RootOf(const TXPathNode& node) {
  TXMLNode* top = node.NamespaceOwner != nullptr ? node.NamespaceOwner : node.Node;
  while (top->ParentNode != nullptr) top = top->ParentNode;
  return top;
}

// The result may view the tree or scratch, so it holds only until either changes. For text it
// joins the given node and those after it in the run, so the run's first node must be passed to
// get the whole.
std::string_view StringValue(const TXPathNode& node, std::string& scratch) {
  TValueBuilder builder{scratch, {}};
  switch (KindOf(node)) {
    case TXPathKind::Root:
    case TXPathKind::Element:
      AddDescendantText(node.Node, builder);
      return builder.Value();
    case TXPathKind::Text:
      for (const TXMLNode* text = node.Node; text != nullptr && IsText(text); text = text->NextNode) {
        builder.Add(text->Value);
      }
      return builder.Value();
    case TXPathKind::None:
      return std::string_view();
    default:
      return node.Node->Value;
  }
}

std::string StringValue(const TXPathNode& node) {
  std::string scratch;
  return std::string(StringValue(node, scratch));
}

// The nearest element that binds the prefix wins, and an empty value still counts as found, so it
// hides an outer binding. A null element finds nothing but "xml".
std::string_view LookupNamespace(const TXMLNode* element, std::string_view prefix, bool& found) {
  found = true;
  if (prefix == "xml") return XMLNamespaceURI;
  for (const TXMLNode* scope = element; scope != nullptr && scope->NodeType == ELEMENT_NODE;
       scope = scope->ParentNode) {
    const auto* scopeElement = dynamic_cast<const TXMLElement*>(scope);
    if (scopeElement == nullptr) continue;
    std::string_view uri;
    const bool bound =
        ForEachOwnBinding(*scopeElement, [&](std::string_view declared, std::string_view value) {
          if (declared != prefix) return false;
          uri = value;
          return true;
        });
    if (bound) return uri;
  }
  found = false;
  return std::string_view();
}

TXPathName ExpandedName(const TXPathNode& node) {
  const TXPathKind kind = KindOf(node);
  if (kind == TXPathKind::PI) return {std::string_view(), node.Node->Name};
  if (kind == TXPathKind::Namespace) {
    std::string_view prefix;
    IsNamespaceDeclaration(node.Node->Name, prefix);
    return {std::string_view(), prefix};
  }
  if (kind != TXPathKind::Element && kind != TXPathKind::Attribute) return {};
  const std::string_view name = node.Node->Name;
  const std::size_t colon = name.find(':');
  // A node made with createElementNS or createAttributeNS keeps its own.
  if (const std::string* bound = node.Node->Name.boundNamespace()) {
    return {*bound, colon == std::string_view::npos ? name : name.substr(colon + 1)};
  }
  // Prefixes on an attribute are looked up from the element that carries it.
  const TXMLNode* element = kind == TXPathKind::Element ? node.Node : node.Node->ParentNode;
  bool found = false;
  if (colon == std::string_view::npos) {
    // A default namespace does not apply to attributes, so an unprefixed one has no URI; an
    // unprefixed element takes the default in scope.
    if (kind == TXPathKind::Attribute) return {std::string_view(), name};
    return {LookupNamespace(element, std::string_view(), found), name};
  }
  const std::string_view uri = LookupNamespace(element, name.substr(0, colon), found);
  // With p bound, "p:item" gives its URI and "item"; with p unbound the whole "p:item" stays as
  // the local part.
  if (!found) return {std::string_view(), name};
  return {uri, name.substr(colon + 1)};
}

std::string_view QualifiedName(const TXPathNode& node) {
  switch (KindOf(node)) {
    case TXPathKind::Element:
    case TXPathKind::Attribute:
    case TXPathKind::PI:
      return node.Node->Name;
    case TXPathKind::Namespace:
      return ExpandedName(node).Local;
    default:
      return std::string_view();
  }
}

void TXPathOrder::Build(TXMLNode* root) {
  // Each node, then its attributes, then its children.
  const auto place = [this](const TXMLNode* node) {
    // The size is read before the new entry is added, so numbering starts at 1. An element
    // numbered 1 with two attributes gives them 2 and 3, and its first child 4.
    Ordinals[node] = std::uint32_t(Ordinals.size()) + 1;
    if (node->NodeType != ELEMENT_NODE) return;
    const TNodeList* list = node->heldNodes();
    for (const TXMLNode* attr = list != nullptr ? list->FirstNode : nullptr; attr != nullptr;
         attr = attr->NextNode) {
      if (attr->NodeType == ATTRIBUTE_NODE) Ordinals[attr] = std::uint32_t(Ordinals.size()) + 1;
    }
  };
  place(root);
  const TXMLNode* node = FirstChild(root);
  int depth = 0;
  while (node != nullptr) {
    place(node);
    if (const TXMLNode* child = FirstChild(node)) {
      node = child;
      ++depth;
      continue;
    }
    const TXMLNode* following = NextChild(node);
    // Climbs until an ancestor has a following child; depth keeps it from leaving the root being
    // numbered.
    while (following == nullptr && depth > 0) {
      node = node->ParentNode;
      --depth;
      following = NextChild(node);
    }
    node = following;
  }
}

std::uint64_t TXPathOrder::Key(const TXPathNode& node) {
  const TXMLNode* placed = node.NamespaceOwner != nullptr ? node.NamespaceOwner : node.Node;
  auto found = Ordinals.find(placed);
  if (found == Ordinals.end()) {
    Build(RootOf(node));
    found = Ordinals.find(placed);
    if (found == Ordinals.end()) return 0;
  }
  // The ordinal fills the upper half, which leaves the lower half to order namespace nodes within
  // one element. For owner 5 and declaration 6 the lower half is 7, which falls between element 5
  // and attribute 6.
  std::uint64_t key = std::uint64_t(found->second) << 32;
  if (node.NamespaceOwner != nullptr) {
    // After its element, before the element's attributes.
    const auto declaration = Ordinals.find(node.Node);
    // Adding 1 keeps the key above the element's own even without a declaration ordinal, and the
    // mask leaves room for that addition within 32 bits.
    key |= 1 + (declaration != Ordinals.end() ? (declaration->second & 0x7fffffffU) : 0);
  }
  return key;
}

// Keys are worked out once per node, not in each comparison. Copies of a node get equal keys and
// so end up together, where the loop drops the repeats: ordinals 7, 4, 7 become 4, 7.
void TXPathOrder::Sort(TXPathNodes& nodes) {
  if (nodes.size() < 2) return;
  std::vector<std::pair<std::uint64_t, TXPathNode>> keyed;
  keyed.reserve(nodes.size());
  for (const TXPathNode& node : nodes) keyed.emplace_back(Key(node), node);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  nodes.clear();
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i > 0 && keyed[i].first == keyed[i - 1].first && keyed[i].second == keyed[i - 1].second) continue;
    nodes.push_back(keyed[i].second);
  }
}

}  // namespace XMLParser
