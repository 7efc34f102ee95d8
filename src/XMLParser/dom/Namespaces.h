#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace XMLParser {

class TXMLElement;

// The namespaces that Namespaces in XML binds by itself.
inline constexpr std::string_view XMLNamespaceURI = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view XMLNSNamespaceURI = "http://www.w3.org/2000/xmlns/";

// A prefix ("" for the default namespace) and the URI it stands for ("" for
// no namespace: the default namespace undeclared by xmlns="").
struct TNamespaceBinding {
  std::string Prefix;
  std::string URI;
};

// The parts of a qualified name: what stands before its first colon (""
// without one) and what follows it (the whole name without one).
std::string_view QNamePrefix(std::string_view name);
std::string_view QNameLocalPart(std::string_view name);
// Whether name is a qualified name: at most one colon, neither first nor
// last, and a name after it. colon is where it stands (npos: none).
bool IsQualifiedName(std::string_view name, std::size_t& colon);
// Whether an attribute name declares a namespace ("xmlns" or "xmlns:p");
// prefix is then "" or p.
bool IsNamespaceDeclaration(std::string_view name, std::string_view& prefix);

// The namespace bindings element makes itself, nearest first: the namespace
// it was made with (createElementNS), its xmlns attributes, the namespaces
// its attributes were made with, and the xmlns defaults its DTD declares for
// it (#FIXED or plain) that it does not specify. A prefix may come more than
// once; its first binding holds. Visit(prefix, uri) returns true to stop,
// and then so does ForEachOwnBinding.
using TBindingVisit = std::function<bool(std::string_view prefix, std::string_view uri)>;
bool ForEachOwnBinding(const TXMLElement& element, const TBindingVisit& visit);
// Only the last of those: the xmlns defaults of the DTD that element leaves
// out.
bool ForEachDefaultBinding(const TXMLElement& element, const TBindingVisit& visit);

}  // namespace XMLParser
