#pragma once

#include <string>
#include <vector>

#include "XMLParser/dom/NamespaceScopes.h"

namespace XMLParser {

class TWriteBuffer;
class TXMLElement;
class TXMLNode;

// Namespace fix-up as an element writer puts start tags, for trees that
// hold nodes made with a namespace (createElementNS, createAttributeNS): it
// keeps the declarations the written text makes in scope and adds those the
// nodes need where they are missing, so the text is namespace-well-formed.
// A declaration is written as held, except one of an element's own prefix
// that names another namespace than the element was made with: it names the
// element's. An attribute whose prefix stands for another namespace there
// is written under a prefix that stands for its own (one made up, "ns1",
// "ns2"..., when none does). Only needed once a name was bound.
class TNamespaceFixUp {
 public:
  static bool Needed();
  // The attributes of element's start tag with the declarations it needs;
  // the element's scope stays open until Close.
  void PutAttributes(TWriteBuffer& out, TXMLElement& element);
  void Close() { Scopes.Leave(); }

 private:
  // An attribute written under another name, or a declaration added.
  struct TWritten {
    const TXMLNode* Node;  // nil for an added declaration
    std::string Name;
    std::string Value;
  };

  void DeclareHeld(const TXMLElement& element);
  void FixElement(const TXMLElement& element);
  void FixAttribute(const TXMLNode& attribute);
  void Add(const std::string& prefix, const std::string& uri);
  std::string UnusedPrefix() const;
  // Whether prefix stands for uri in the written scope.
  bool Stands(const std::string& prefix, const std::string& uri) const;

  TNamespaceScopes Scopes;
  std::vector<TWritten> Changes;
};

}  // namespace XMLParser
