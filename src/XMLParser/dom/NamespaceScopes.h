#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/dom/Namespaces.h"

namespace XMLParser {

class TXMLElement;
class TXMLNode;

// The namespace bindings in scope during a walk of a tree in document
// order: each element entered adds its own (ForEachOwnBinding) until it is
// left. It answers for the nodes of the element entered last in constant
// time per scope, where a node's own namespaceURI walks its ancestors.
class TNamespaceScopes {
 public:
  // Enters the elements above element, outermost first, so that a walk can
  // start there.
  void EnterAncestors(const TXMLElement& element);
  void Enter(const TXMLElement& element);
  // Opens a scope that only Bind fills.
  void Push() { Marks.push_back(Bindings.size()); }
  void Leave();
  std::size_t Depth() const { return Marks.size(); }

  // The URI that prefix stands for in the innermost scope; false when none.
  bool Resolve(std::string_view prefix, std::string& uri) const;
  // namespaceURI() of an element or attribute of the innermost scope.
  std::string URIOf(const TXMLNode& node) const;
  // The nearest prefix (never "") that stands for uri in the innermost
  // scope, or "".
  std::string PrefixOf(std::string_view uri) const;
  // Each prefix in scope once with its URI, nearest first, "xml" included,
  // an undeclared default namespace left out.
  std::vector<TNamespaceBinding> InScope() const;
  // Adds a binding to the innermost scope, nearer than those already
  // there.
  void Bind(std::string_view prefix, std::string_view uri);

 private:
  std::vector<TNamespaceBinding> Bindings;
  std::vector<std::size_t> Marks;
};

}  // namespace XMLParser
