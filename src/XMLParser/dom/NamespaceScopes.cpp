/*
 * Answers namespace questions from one flat stack of bindings, beside a stack of marks holding the
 * height at which each scope began. Entering an element adds a mark and that element's bindings,
 * and leaving cuts back to the mark, so the two must pair up in walk order. Lookups read from the
 * top down, so the nearest binding of a prefix hides those further out.
 */
#include "XMLParser/dom/NamespaceScopes.h"

#include <algorithm>

#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

// The parent links lead outwards, so the elements are collected first and entered from the back of
// the list: for root r over s over element, above is s, r and Enter runs for r, then s. The
// element itself is left for the caller to enter.
void TNamespaceScopes::EnterAncestors(const TXMLElement& element) {
  std::vector<const TXMLElement*> above;
  for (const TXMLNode* node = element.ParentNode; node != nullptr; node = node->ParentNode) {
    if (node->NodeType != ELEMENT_NODE) continue;
    if (const auto* ancestor = dynamic_cast<const TXMLElement*>(node)) above.push_back(ancestor);
  }
  std::for_each(above.rbegin(), above.rend(), [this](const TXMLElement* ancestor) { Enter(*ancestor); });
}

// An element's own bindings are pushed in reverse, so that the first of a
// prefix, which holds, is met first from the top.
void TNamespaceScopes::Enter(const TXMLElement& element) {
  const std::size_t mark = Bindings.size();
  Marks.push_back(mark);
  ForEachOwnBinding(element, [this](std::string_view prefix, std::string_view uri) {
    Bind(prefix, uri);
    return false;
  });
  // Only the part above mark is turned round; the outer scopes keep their order.
  std::reverse(Bindings.begin() + static_cast<std::ptrdiff_t>(mark), Bindings.end());
}

void TNamespaceScopes::Leave() {
  // Needs an open scope, as back() of an empty vector is undefined.
  Bindings.resize(Marks.back());
  Marks.pop_back();
}

void TNamespaceScopes::Bind(std::string_view prefix, std::string_view uri) {
  Bindings.push_back({std::string(prefix), std::string(uri)});
}

bool TNamespaceScopes::Resolve(std::string_view prefix, std::string& uri) const {
  // The two reserved prefixes are answered before the stack is read, so no declaration can rebind
  // them. When nothing matches, uri keeps its old value, which URIOf relies on for its "" result.
  if (prefix == "xml") {
    uri = XMLNamespaceURI;
    return true;
  }
  if (prefix == "xmlns") {
    uri = XMLNSNamespaceURI;
    return true;
  }
  for (auto binding = Bindings.rbegin(); binding != Bindings.rend(); ++binding) {
    if (binding->Prefix == prefix) {
      uri = binding->URI;
      return true;
    }
  }
  return false;
}

std::string TNamespaceScopes::URIOf(const TXMLNode& node) const {
  if (const std::string* bound = node.Name.boundNamespace()) return *bound;
  std::string_view prefix = QNamePrefix(node.Name);
  if (node.NodeType == ATTRIBUTE_NODE) {
    std::string_view declared;
    // Tested before the empty prefix, because plain "xmlns" has no colon and would otherwise get
    // no namespace.
    if (IsNamespaceDeclaration(node.Name, declared)) return std::string(XMLNSNamespaceURI);
    if (prefix.empty()) return std::string();
  } else if (node.NodeType != ELEMENT_NODE) {
    return std::string();
  }
  std::string uri;
  Resolve(prefix, uri);
  return uri;
}

std::string TNamespaceScopes::PrefixOf(std::string_view uri) const {
  if (uri.empty()) return std::string();
  if (uri == XMLNamespaceURI) return "xml";
  if (uri == XMLNSNamespaceURI) return "xmlns";
  for (auto binding = Bindings.rbegin(); binding != Bindings.rend(); ++binding) {
    // A prefix rebound nearer no longer stands for uri.
    std::string there;
    if (!binding->Prefix.empty() && binding->URI == uri && Resolve(binding->Prefix, there) && there == uri)
      return binding->Prefix;
  }
  return std::string();
}

std::vector<TNamespaceBinding> TNamespaceScopes::InScope() const {
  std::vector<TNamespaceBinding> bindings;
  auto seen = [&bindings](const std::string& prefix) {
    return std::any_of(bindings.begin(), bindings.end(),
                       [&prefix](const TNamespaceBinding& binding) { return binding.Prefix == prefix; });
  };
  for (auto binding = Bindings.rbegin(); binding != Bindings.rend(); ++binding) {
    // An empty URI must be kept during this loop, so that an inner xmlns="" hides an outer
    // default; dropping it earlier would bring the outer one back.
    if (!seen(binding->Prefix)) bindings.push_back(*binding);
  }
  // xmlns="" undeclares the default namespace: it is in scope as none.
  bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                [](const TNamespaceBinding& binding) { return binding.URI.empty(); }),
                 bindings.end());
  if (!seen("xml")) bindings.push_back({"xml", std::string(XMLNamespaceURI)});
  return bindings;
}

}  // namespace XMLParser
