// The namespace operations of elements and documents (DOM Level 2): look-ups
// by namespace and local name, and nodes made with a namespace.

#include <memory>
#include <utility>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NamespaceScopes.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/framework/HandOver.h"

namespace XMLParser {

namespace {

// An empty wanted string is no wildcard: it matches only an empty actual one, which is how a
// look-up with namespace "" selects names without a namespace.
bool Matches(const std::string& wanted, std::string_view actual) { return wanted == "*" || wanted == actual; }

[[noreturn]] void NamespaceError(const char* operation, const std::string& qualifiedName, const char* why) {
  throw EDOMException(NAMESPACE_ERR,
                      std::string("TXMLDocument.") + operation + "('" + qualifiedName + "'): " + why);
}

// The tests of DOM for a qualified name given with its namespace.
void CheckQualifiedName(const char* operation, const std::string& namespaceURI,
                        const std::string& qualifiedName, bool attribute) {
  // Returning quietly leaves one place to report a malformed name, so the order of errors is
  // fixed: characters first, then the namespace tests below.
  if (!isValidName(qualifiedName)) return;  // the construction raises code 5
  std::size_t colon;
  if (!IsQualifiedName(qualifiedName, colon))
    NamespaceError(operation, qualifiedName, "not a qualified name");
  const std::string_view prefix = QNamePrefix(qualifiedName);
  // "a:b" with namespace "" is refused here, while a plain "b" with "" passes.
  if (!prefix.empty() && namespaceURI.empty())
    NamespaceError(operation, qualifiedName, "a prefix needs a namespace");
  // The test runs one way only: "xml:lang" demands the XML namespace, but another prefix given
  // with that namespace passes.
  if (prefix == "xml" && namespaceURI != XMLNamespaceURI)
    NamespaceError(operation, qualifiedName, "the prefix xml has a namespace of its own");
  const bool declaration = attribute && (prefix == "xmlns" || qualifiedName == "xmlns");
  // Comparing the two booleans refuses both mismatches at once: attribute "xmlns:a" with "urn:x"
  // (true, false) and attribute "p:a" with the xmlns namespace (false, true).
  if (declaration != (namespaceURI == XMLNSNamespaceURI))
    NamespaceError(operation, qualifiedName, "xmlns and its namespace go together, on attributes only");
}

// The scopes of element itself, for the names of its attributes.
TNamespaceScopes ScopesAt(const TXMLElement& element) {
  TNamespaceScopes scopes;
  // Ancestors go in before the element, so that its own declarations are the innermost.
  scopes.EnterAncestors(element);
  scopes.Enter(element);
  return scopes;
}

}  // namespace

// One pre-order walk that keeps the scopes in step, so every element is
// resolved in constant time per scope instead of by a walk up the tree.
std::vector<TXMLElement*> TXMLElement::getElementsByTagNameNS(const std::string& namespaceURI,
                                                              const std::string& localName) const {
  std::vector<TXMLElement*> found;
  TNamespaceScopes scopes;
  scopes.EnterAncestors(*this);
  auto visit = [&](TXMLElement& element) {
    // The scope is entered before the name is resolved, because an element may declare the very
    // prefix it uses. The visit does not leave it again: the walk does so once the element's
    // children are done.
    scopes.Enter(element);
    // The local name is compared first, so that scopes are searched only for elements that can
    // still match.
    if (Matches(localName, QNameLocalPart(element.Name)) && Matches(namespaceURI, scopes.URIOf(element)))
      found.push_back(&element);
  };
  auto* self = const_cast<TXMLElement*>(this);
  // This element is visited outside the loop, so its siblings are never walked. Its scope is left
  // when the bottom level of the stack runs out.
  visit(*self);
  // The next element to visit at each open level; nil when the level is done.
  std::vector<TXMLElement*> next{firstOfType<TXMLElement>(Nodes->getFirst(), ELEMENT_NODE)};
  while (!next.empty()) {
    TXMLElement* element = next.back();
    if (element == nullptr) {
      next.pop_back();
      // Each level belongs to the element whose children it lists, so ending it closes that
      // element's scope. For a root holding a and b, with c inside a, the order is enter root, a,
      // c, leave c, a, enter b, leave b, root.
      scopes.Leave();
      continue;
    }
    // The sibling is stored before the children's level is pushed, since afterwards back() is
    // another entry.
    next.back() = firstOfType<TXMLElement>(element->NextNode, ELEMENT_NODE);
    visit(*element);
    next.push_back(firstOfType<TXMLElement>(element->Nodes->getFirst(), ELEMENT_NODE));
  }
  return found;
}

TXMLAttr* TXMLElement::getAttributeNodeNS(const std::string& namespaceURI,
                                          const std::string& localName) const {
  const TNamespaceScopes scopes = ScopesAt(*this);
  for (TXMLNode* node = Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    // Type and local name rule out most nodes before the cast and the scope search.
    if (node->NodeType != ATTRIBUTE_NODE || !Matches(localName, QNameLocalPart(node->Name))) continue;
    auto* attr = dynamic_cast<TXMLAttr*>(node);
    if (attr != nullptr && Matches(namespaceURI, scopes.URIOf(*attr))) return attr;
  }
  return nullptr;
}

std::string TXMLElement::getAttributeNS(const std::string& namespaceURI, const std::string& localName) const {
  // An absent attribute and one with an empty value both give ""; hasAttributeNS tells them apart.
  const TXMLAttr* attr = getAttributeNodeNS(namespaceURI, localName);
  return attr != nullptr ? attr->Value : std::string();
}

bool TXMLElement::hasAttributeNS(const std::string& namespaceURI, const std::string& localName) const {
  return getAttributeNodeNS(namespaceURI, localName) != nullptr;
}

void TXMLElement::setAttributeNS(const std::string& namespaceURI, const std::string& qualifiedName,
                                 const std::string& value) {
  // Checked before the look-up, so that a name refused here leaves the attributes as they were.
  CheckQualifiedName("setAttributeNS", namespaceURI, qualifiedName, true);
  const std::string localName(QNameLocalPart(qualifiedName));
  // The look-up would take "*" as matching any namespace and could pick an unrelated attribute, so
  // it is skipped for that value.
  TXMLAttr* attr = namespaceURI != "*" ? getAttributeNodeNS(namespaceURI, localName) : nullptr;
  if (attr == nullptr) {
    // An attribute of that qualified name in another namespace refuses it.
    HandOver(std::unique_ptr<TXMLAttr>(OwnerDocument->createAttributeNS(namespaceURI, qualifiedName, value)),
             &TContainer::setAttributeNode, this);
    return;
  }
  // With "a:id" present in "urn:x", setting "b:id" in "urn:x" renames that attribute instead of
  // adding a second. The rename comes before setAttribute, which is given the new qualified name.
  attr->setName(qualifiedName);
  attr->Name.bindNamespace(namespaceURI);
  setAttribute(qualifiedName, value);
}

TXMLElement* TXMLDocument::createElementNS(const std::string& namespaceURI,
                                           const std::string& qualifiedName) {
  CheckQualifiedName("createElementNS", namespaceURI, qualifiedName, false);
  // The unique_ptr holds the element until its namespace is bound, so an exception there leaks
  // nothing; the caller then gets a node that is not yet in the tree.
  auto element = std::make_unique<TXMLElement>(qualifiedName, this);
  element->Name.bindNamespace(namespaceURI);
  return element.release();
}

TXMLAttr* TXMLDocument::createAttributeNS(const std::string& namespaceURI, const std::string& qualifiedName,
                                          const std::string& value) {
  CheckQualifiedName("createAttributeNS", namespaceURI, qualifiedName, true);
  auto attr = std::make_unique<TXMLAttr>(qualifiedName, value, this);
  attr->Name.bindNamespace(namespaceURI);
  return attr.release();
}

std::vector<TXMLElement*> TXMLDocument::getElementsByTagNameNS(const std::string& namespaceURI,
                                                               const std::string& localName) const {
  // A document without a root element gives an empty result.
  const TXMLElement* root = getDocumentElement();
  return root != nullptr ? root->getElementsByTagNameNS(namespaceURI, localName)
                         : std::vector<TXMLElement*>();
}

}  // namespace XMLParser
