#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/xpath/XPathNodes.h"
#include "XMLParser/xpath/XPathSyntax.h"

namespace XMLParser {

// The walks of the thirteen axes. Each hands the nodes of its axis from one
// context node to visit, in the axis's order (reverse document order for
// the reverse axes), and stops when visit returns false; it returns false
// when it was stopped. None recurses.

// The walks below tell enter(element) before they go into an element's
// children and leave() when they come back from them.
struct TNoHooks {
  void operator()(TXMLNode*) const {}
  void operator()() const {}
};

// The descendants of start in document order.
template <class Visit, class Hooks = TNoHooks>
bool WalkDescendants(const TXMLNode* start, Visit& visit, Hooks hooks = Hooks()) {
  TXMLNode* node = FirstChild(start);
  int depth = 0;
  while (node != nullptr) {
    if (!visit(TXPathNode{node, nullptr})) return false;
    if (node->NodeType == ELEMENT_NODE) {
      if (TXMLNode* child = FirstChild(node)) {
        hooks(node);
        node = child;
        ++depth;
        continue;
      }
    }
    TXMLNode* following = NextChild(node);
    while (following == nullptr && depth > 0) {
      node = node->ParentNode;
      --depth;
      hooks();
      following = NextChild(node);
    }
    node = following;
  }
  return true;
}

// The element descendants of start in document order: the walk of a step
// that can only select elements, which passes over every other node without
// looking at it. It takes its own copy of visit, as the hooks, so that what
// visit holds (references, for the evaluator's visitors) stays in registers
// across the walk, not loaded again through the caller's object per node.
template <class Visit, class Hooks = TNoHooks>
bool WalkDescendantElements(const TXMLNode* start, Visit visit, Hooks hooks = Hooks()) {
  const TNodeList* list = ModelChildList(start);
  if (list == nullptr) return true;
  TXMLNode* node = list->FirstNode;
  TXMLNode* parent = nullptr;  // the element whose list node is in; nil for start's
  for (;;) {
    if (node == nullptr) {
      if (parent == nullptr) return true;
      node = parent->NextNode;
      parent = parent->ParentNode == start ? nullptr : parent->ParentNode;
      hooks();
      continue;
    }
    if (node->NodeType == ELEMENT_NODE) {
      if (!visit(TXPathNode{node, nullptr})) return false;
      const TNodeList* children = HeldNodesOf(node);
      TXMLNode* first = children != nullptr ? children->FirstNode : nullptr;
      // An element that holds one node but no element, a text most often,
      // has nothing for this walk inside.
      if (first != nullptr && (first->NextNode != nullptr || first->NodeType == ELEMENT_NODE)) {
        hooks(node);
        parent = node;
        node = first;
        continue;
      }
    }
    node = node->NextNode;
  }
}

// The model node furthest down the last children of node (node itself
// when it has none): the last of its subtree in document order.
inline TXMLNode* LastOfSubtree(TXMLNode* node) {
  while (TXMLNode* last = LastChild(node)) node = last;
  return node;
}

// The subtree of node in reverse document order.
template <class Visit>
bool WalkSubtreeBackwards(TXMLNode* top, Visit& visit) {
  TXMLNode* node = LastOfSubtree(top);
  for (;;) {
    if (!visit(TXPathNode{node, nullptr})) return false;
    if (node == top) return true;
    if (TXMLNode* previous = PreviousChild(node)) {
      node = LastOfSubtree(previous);
    } else {
      node = node->ParentNode;
    }
  }
}

template <class Visit>
bool WalkAttributes(const TXPathNode& context, Visit& visit) {
  if (context.NamespaceOwner != nullptr || context.Node->NodeType != ELEMENT_NODE) return true;
  const TNodeList* list = context.Node->heldNodes();
  for (TXMLNode* node = list != nullptr ? list->FirstNode : nullptr; node != nullptr; node = node->NextNode) {
    if (node->NodeType != ATTRIBUTE_NODE) continue;
    std::string_view prefix;
    // Declarations all begin with "xmlns".
    const bool declaration =
        node->Name.size() >= 5 && node->Name[0] == 'x' && IsNamespaceDeclaration(node->Name, prefix);
    if (!declaration && !visit(TXPathNode{node, nullptr})) return false;
  }
  return true;
}

// The namespace nodes of an element: the nearest declaration of each
// prefix in scope; xmlns="" leaves the default namespace undeclared.
template <class Visit>
bool WalkNamespaces(const TXPathNode& context, Visit& visit) {
  if (context.NamespaceOwner != nullptr || context.Node->NodeType != ELEMENT_NODE) return true;
  std::vector<std::string_view> seen;
  for (TXMLNode* scope = context.Node; scope != nullptr && scope->NodeType == ELEMENT_NODE;
       scope = scope->ParentNode) {
    const TNodeList* list = scope->heldNodes();
    for (TXMLNode* node = list != nullptr ? list->FirstNode : nullptr; node != nullptr;
         node = node->NextNode) {
      std::string_view prefix;
      if (node->NodeType != ATTRIBUTE_NODE || !IsNamespaceDeclaration(node->Name, prefix)) continue;
      if (std::find(seen.begin(), seen.end(), prefix) != seen.end()) continue;
      seen.push_back(prefix);
      if (!node->Value.empty() && !visit(TXPathNode{node, context.Node})) return false;
    }
  }
  return true;
}

template <class Visit>
bool WalkFollowing(const TXPathNode& context, Visit& visit) {
  const bool inside = KindOf(context) == TXPathKind::Attribute || KindOf(context) == TXPathKind::Namespace;
  TXMLNode* node = inside ? ParentOf(context) : context.Node;
  // What follows an attribute begins with its element's children.
  if (inside && !WalkDescendants(node, visit)) return false;
  for (; node != nullptr; node = node->ParentNode) {
    for (TXMLNode* sibling = NextChild(node); sibling != nullptr; sibling = NextChild(sibling)) {
      if (!visit(TXPathNode{sibling, nullptr}) || !WalkDescendants(sibling, visit)) return false;
    }
  }
  return true;
}

template <class Visit>
bool WalkPreceding(const TXPathNode& context, Visit& visit) {
  const TXPathKind kind = KindOf(context);
  TXMLNode* node =
      kind == TXPathKind::Attribute || kind == TXPathKind::Namespace ? ParentOf(context) : context.Node;
  for (; node != nullptr; node = node->ParentNode) {
    for (TXMLNode* sibling = PreviousChild(node); sibling != nullptr; sibling = PreviousChild(sibling)) {
      if (!WalkSubtreeBackwards(sibling, visit)) return false;
    }
  }
  return true;
}

template <class Visit>
bool WalkAxis(TXPathAxis axis, const TXPathNode& context, Visit& visit) {
  const TXPathKind kind = KindOf(context);
  const bool inTree = kind != TXPathKind::Attribute && kind != TXPathKind::Namespace;
  switch (axis) {
    case TXPathAxis::Self:
      return visit(context);
    case TXPathAxis::Child:
      if (!inTree) return true;
      for (TXMLNode* node = FirstChild(context.Node); node != nullptr; node = NextChild(node)) {
        if (!visit(TXPathNode{node, nullptr})) return false;
      }
      return true;
    case TXPathAxis::DescendantOrSelf:
      if (!visit(context)) return false;
      [[fallthrough]];
    case TXPathAxis::Descendant:
    case TXPathAxis::ChildOfDescendants:
      return !inTree || WalkDescendants(context.Node, visit);
    case TXPathAxis::Parent: {
      TXMLNode* parent = ParentOf(context);
      return parent == nullptr || visit(TXPathNode{parent, nullptr});
    }
    case TXPathAxis::AncestorOrSelf:
      if (!visit(context)) return false;
      [[fallthrough]];
    case TXPathAxis::Ancestor:
      for (TXMLNode* node = ParentOf(context); node != nullptr; node = node->ParentNode) {
        if (!visit(TXPathNode{node, nullptr})) return false;
      }
      return true;
    case TXPathAxis::FollowingSibling:
      if (!inTree) return true;
      for (TXMLNode* node = NextChild(context.Node); node != nullptr; node = NextChild(node)) {
        if (!visit(TXPathNode{node, nullptr})) return false;
      }
      return true;
    case TXPathAxis::PrecedingSibling:
      if (!inTree) return true;
      for (TXMLNode* node = PreviousChild(context.Node); node != nullptr; node = PreviousChild(node)) {
        if (!visit(TXPathNode{node, nullptr})) return false;
      }
      return true;
    case TXPathAxis::Following:
      return WalkFollowing(context, visit);
    case TXPathAxis::Preceding:
      return WalkPreceding(context, visit);
    case TXPathAxis::Attribute:
      return WalkAttributes(context, visit);
    case TXPathAxis::Namespace:
      return WalkNamespaces(context, visit);
  }
  return true;
}

}  // namespace XMLParser
