/*
 * Writes an element's attributes so that each name bound to a namespace resolves to it in the
 * output. PutAttributes opens a scope, binds the declarations the element already holds, then
 * checks the element's name and its attributes against that scope. The corrections collect in
 * Changes and are applied only when the tag is put, so the tree itself is not altered. Scopes
 * lasts across nested elements, so each PutAttributes needs one Close after the element's content.
 */
#include "XMLParser/writer/NamespaceFixUp.h"

#include <algorithm>
#include <typeinfo>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/writer/NodeForms.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

bool TNamespaceFixUp::Needed() { return TNodeName::Bindings() != 0; }

void TNamespaceFixUp::PutAttributes(TWriteBuffer& out, TXMLElement& element) {
  Changes.clear();
  Scopes.Push();
  // All held declarations are bound before any name is checked, since an xmlns attribute also
  // covers attributes that stand before it. The element comes before its attributes, so they can
  // use a declaration added for it.
  DeclareHeld(element);
  FixElement(element);
  TXMLNode* first = element.Nodes->getFirst();
  for (const TXMLNode* node = first; node != nullptr; node = node->NextNode) {
    std::string_view declared;
    if (node->NodeType == ATTRIBUTE_NODE && !IsNamespaceDeclaration(node->Name, declared))
      FixAttribute(*node);
  }
  auto put = [&out, &element](const std::string& name, const std::string& value) {
    // The temporary node carries the owner document because escaping its value looks up entity
    // declarations there.
    TXMLNode written(name, ATTRIBUTE_NODE, element.OwnerDocument);
    written.Value = value;
    PutAttribute(out, written);
  };
  for (TXMLNode* node = first; node != nullptr; node = node->NextNode) {
    if (node->NodeType != ATTRIBUTE_NODE) continue;
    const auto change = std::find_if(Changes.begin(), Changes.end(),
                                     [node](const TWritten& written) { return written.Node == node; });
    if (change != Changes.end()) {
      put(change->Name, change->Value);
    } else if (typeid(*node) == typeid(TXMLAttr)) {
      PutAttribute(out, *node);
    } else {
      // A subclass writes itself, as it does without the fix-up.
      node->Write(&out, 0);
    }
  }
  // Added declarations can follow the attributes that use them, as attribute order has no meaning
  // in XML.
  for (const TWritten& added : Changes) {
    if (added.Node == nullptr) put(added.Name, added.Value);
  }
}

// What the element's own markup declares: its xmlns attributes (one of its
// own prefix naming the element's namespace) and its DTD's xmlns defaults.
void TNamespaceFixUp::DeclareHeld(const TXMLElement& element) {
  const std::string* bound = element.Name.boundNamespace();
  const std::string_view ownPrefix = QNamePrefix(element.Name);
  for (const TXMLNode* node = element.Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    std::string_view prefix;
    if (node->NodeType != ATTRIBUTE_NODE || !IsNamespaceDeclaration(node->Name, prefix)) continue;
    // Keeping the held value would put the element in another namespace, and adding a second
    // declaration would repeat the attribute.
    if (bound != nullptr && prefix == ownPrefix && node->Value != *bound) {
      Changes.push_back({node, node->Name, *bound});
      Scopes.Bind(prefix, *bound);
    } else {
      Scopes.Bind(prefix, node->Value);
    }
  }
  ForEachDefaultBinding(element, [this](std::string_view prefix, std::string_view uri) {
    Scopes.Bind(prefix, uri);
    return false;
  });
}

void TNamespaceFixUp::FixElement(const TXMLElement& element) {
  const std::string* bound = element.Name.boundNamespace();
  if (bound == nullptr) return;
  const std::string prefix(QNamePrefix(element.Name));
  // An element bound to no namespace inside xmlns="urn:a" gets xmlns="" here; with no default in
  // scope it needs nothing.
  if (!Stands(prefix, *bound)) Add(prefix, *bound);
}

void TNamespaceFixUp::FixAttribute(const TXMLNode& attribute) {
  const std::string* bound = attribute.Name.boundNamespace();
  if (bound == nullptr || bound->empty()) return;
  const std::string prefix(QNamePrefix(attribute.Name));
  std::string there;
  if (!prefix.empty() && Scopes.Resolve(prefix, there)) {
    if (there == *bound) return;
  } else if (!prefix.empty()) {
    Add(prefix, *bound);
    return;
  }
  // No prefix, or one that stands for another namespace here.
  std::string other = Scopes.PrefixOf(*bound);
  // An unprefixed attribute is in no namespace whatever the default is, so a real prefix is
  // required. If p stands for "urn:a", an attribute p:x bound to "urn:b" with no prefix in scope
  // becomes ns1:x, with xmlns:ns1="urn:b" added.
  if (other.empty()) {
    other = UnusedPrefix();
    Add(other, *bound);
  }
  Changes.push_back({&attribute, other + ":" + std::string(QNameLocalPart(attribute.Name)), attribute.Value});
}

void TNamespaceFixUp::Add(const std::string& prefix, const std::string& uri) {
  Changes.push_back({nullptr, prefix.empty() ? std::string("xmlns") : "xmlns:" + prefix, uri});
  // Bound at once, so later attributes of the same tag reuse this prefix and UnusedPrefix passes
  // over it.
  Scopes.Bind(prefix, uri);
}

std::string TNamespaceFixUp::UnusedPrefix() const {
  std::string there;
  for (int number = 1;; ++number) {
    std::string prefix = "ns" + std::to_string(number);
    if (!Scopes.Resolve(prefix, there)) return prefix;
  }
}

// Without a declaration, no prefix stands for anything and the default is
// no namespace.
bool TNamespaceFixUp::Stands(const std::string& prefix, const std::string& uri) const {
  std::string there;
  if (!Scopes.Resolve(prefix, there)) return prefix.empty() && uri.empty();
  return there == uri;
}

}  // namespace XMLParser
