// Namespace names of elements and attributes, computed from the
// declarations in scope where a node stands now, so renames and moves need
// no bookkeeping.

#include "XMLParser/dom/Namespaces.h"

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NamespaceScopes.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"

namespace XMLParser {

std::string_view QNamePrefix(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

std::string_view QNameLocalPart(std::string_view name) {
  // Cuts at the first colon only: "a:b:c" gives "b:c".
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Names are short, so a loop beats a call of memchr.
bool IsQualifiedName(std::string_view name, std::size_t& colon) {
  const char* text = name.data();
  const std::size_t size = name.size();
  colon = std::string_view::npos;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] != ':') continue;
    // A second colon settles the answer, though colon then still holds the place of the first;
    // callers should use it only after true.
    if (colon != std::string_view::npos) return false;
    colon = i;
  }
  // With "a:" colon is 1 and 1 + 1 < 2 fails, so the name is refused, while "a:b" passes the bound
  // and has its 'b' tested. The bound comes first, so text[colon + 1] is never read past the end.
  // A name without a colon passes whatever its characters, even when empty.
  return colon == std::string_view::npos ||
         (colon != 0 && colon + 1 < size && isNameStartChar(static_cast<unsigned char>(text[colon + 1])));
}

bool IsNamespaceDeclaration(std::string_view name, std::string_view& prefix) {
  // The prefix is written only on a true result. "xmlnsp" passes this test but fails the one for
  // the colon at index 5.
  if (name.size() < 5 || name.compare(0, 5, "xmlns") != 0) return false;
  if (name.size() == 5) {
    prefix = std::string_view();
    return true;
  }
  if (name[5] != ':') return false;
  prefix = name.substr(6);
  return true;
}

namespace {

bool IsElement(const TXMLNode* node) { return node != nullptr && node->NodeType == ELEMENT_NODE; }

// The element whose scope a node's names are resolved in: the element
// itself, an attribute's element, the document's document element, or the
// nearest element above any other node.
const TXMLElement* ScopeElement(const TXMLNode& node) {
  // The document stands above its document element, so climbing from it would find no element.
  if (node.NodeType == DOCUMENT_NODE) return static_cast<const TXMLDocument&>(node).getDocumentElement();
  const TXMLNode* at = &node;
  while (at != nullptr && !IsElement(at)) at = at->ParentNode;
  // A node with no element at or above it ends the climb at nullptr, which the cast passes on as
  // nullptr.
  return dynamic_cast<const TXMLElement*>(at);
}

bool HasAttributeNamed(const TXMLElement& element, const std::string& name) {
  for (const TXMLNode* node = element.Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->NodeType == ATTRIBUTE_NODE && node->Name == name) return true;
  }
  return false;
}

// The scopes in which a node's names are resolved.
TNamespaceScopes ScopesOf(const TXMLNode& node) {
  // Built anew for each question, at a cost that grows with the depth of the node and the bindings
  // above it. Without a scope element the stack stays empty, yet "xml" and "xmlns" still resolve.
  TNamespaceScopes scopes;
  if (const TXMLElement* element = ScopeElement(node)) {
    scopes.EnterAncestors(*element);
    scopes.Enter(*element);
  }
  return scopes;
}

}  // namespace

bool ForEachDefaultBinding(const TXMLElement& element, const TBindingVisit& visit) {
  const TXMLDocument* document = element.OwnerDocument;
  const TDocumentType* documentType = document != nullptr ? document->getDocumentType() : nullptr;
  const TAttListDecl* list = documentType != nullptr ? documentType->getAttListDecl(element.Name) : nullptr;
  // Reached with nullptr when the document, its document type or the declaration for this element
  // name is absent; each step above guards the next.
  if (list == nullptr) return false;
  for (const TXMLNode* node = list->AttDefs->getFirst(); node != nullptr; node = node->NextNode) {
    const auto* def = dynamic_cast<const TAttDef*>(node);
    std::string_view prefix;
    if (def == nullptr || !IsNamespaceDeclaration(def->Name, prefix)) continue;
    if (def->DefaultKind != dkFixed && def->DefaultKind != dkDefault) continue;
    // An attribute present on the element suppresses the default of the same name, even if its
    // value is "". The presence test comes first, so visit never sees a suppressed default.
    if (!HasAttributeNamed(element, def->Name) && visit(prefix, def->DefaultValue)) return true;
  }
  return false;
}

bool ForEachOwnBinding(const TXMLElement& element, const TBindingVisit& visit) {
  // Visited first, so the element's own namespace beats an xmlns attribute for the same prefix. An
  // unprefixed name binds "", the default namespace.
  if (const std::string* uri = element.Name.boundNamespace()) {
    if (visit(QNamePrefix(element.Name), *uri)) return true;
  }
  const TXMLNode* first = element.Nodes->getFirst();
  for (const TXMLNode* node = first; node != nullptr; node = node->NextNode) {
    std::string_view prefix;
    if (node->NodeType == ATTRIBUTE_NODE && IsNamespaceDeclaration(node->Name, prefix) &&
        visit(prefix, node->Value))
      return true;
  }
  // A second pass, so that declarations win wherever they stand in the list. If p:a made with u1
  // comes before xmlns:p="u2", the visits are p = u2, then p = u1, and u2 holds.
  for (const TXMLNode* node = first; node != nullptr; node = node->NextNode) {
    if (node->NodeType != ATTRIBUTE_NODE) continue;
    const std::string* uri = node->Name.boundNamespace();
    const std::string_view prefix = QNamePrefix(node->Name);
    // An unprefixed attribute must not bind the default namespace, which would change the
    // namespace of unprefixed elements, and a declaration's own "xmlns" prefix is no binding to
    // pass on.
    if (uri != nullptr && !prefix.empty() && prefix != "xmlns" && visit(prefix, *uri)) return true;
  }
  return ForEachDefaultBinding(element, visit);
}

std::string TXMLNode::namespaceURI() const {
  // Other node types have no namespace, so they return before any scopes are built.
  if (NodeType != ELEMENT_NODE && NodeType != ATTRIBUTE_NODE) return std::string();
  return ScopesOf(*this).URIOf(*this);
}

std::string TXMLNode::prefix() const {
  if (NodeType != ELEMENT_NODE && NodeType != ATTRIBUTE_NODE) return std::string();
  return std::string(QNamePrefix(Name));
}

std::string TXMLNode::localName() const {
  if (NodeType != ELEMENT_NODE && NodeType != ATTRIBUTE_NODE) return std::string();
  return std::string(QNameLocalPart(Name));
}

std::string TXMLNode::lookupNamespaceURI(const std::string& prefix) const {
  std::string uri;
  // The result is dropped because uri stays "" on failure; a caller therefore cannot tell an
  // unbound prefix from a default namespace undeclared by xmlns="".
  ScopesOf(*this).Resolve(prefix, uri);
  return uri;
}

// Works for any node type: a text node is answered from the nearest element above it, a document
// from its document element.
std::string TXMLNode::lookupPrefix(const std::string& uri) const { return ScopesOf(*this).PrefixOf(uri); }

std::vector<TNamespaceBinding> TXMLNode::inScopeNamespaces() const { return ScopesOf(*this).InScope(); }

}  // namespace XMLParser
