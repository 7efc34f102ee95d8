/*
 * Prints a node tree in document order, one line per node, from a stack of pending nodes paired
 * with their depths. PrintTree pops a node, queues its sibling and first child, and passes its
 * name and value through Quoted. When namespace names are wanted, TNamespaceNames follows the same
 * walk and keeps the scopes of the open elements, so it has to be given the nodes in exactly that
 * order.
 */
#include "cli/TreePrinter.h"

#include <XMLParser/XMLParser.h>

#include <string>
#include <utility>
#include <vector>

namespace xmlparser_cli {

namespace {

using XMLParser::TXMLNode;

std::string Quoted(const std::string& text) {
  static const char hex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : text) {
    // char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative, count as
    // below 0x20 and index hex out of bounds.
    const unsigned char code = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (code < 0x20 || code == 0x7f) {
          quoted += "\\x";
          // The high half comes first: 0x1b gives hex[1] and hex[11], written as \x1b.
          quoted += hex[code >> 4];
          quoted += hex[code & 15];
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

const TXMLNode* FirstChild(const TXMLNode* node) {
  if (const auto* container = dynamic_cast<const XMLParser::TContainer*>(node))
    return container->Nodes->getFirst();
  if (const auto* type = dynamic_cast<const XMLParser::TDocumentType*>(node))
    return type->ContentList->getFirst();
  return nullptr;
}

// The names of a walk, as "{uri}local" when the node has a namespace.
class TNamespaceNames {
 public:
  // The name of node, which stands depth deep in the walk.
  std::string Of(const TXMLNode& node, int depth) {
    // Open elements at this depth or deeper are no ancestors of node. With scopes open at depths
    // 1, 2 and 3, a node at depth 2 closes 3 and 2 and keeps 1.
    while (!Depths.empty() && Depths.back() >= depth) {
      Scopes.Leave();
      Depths.pop_back();
    }
    if (node.NodeType == XMLParser::ELEMENT_NODE) {
      if (const auto* element = dynamic_cast<const XMLParser::TXMLElement*>(&node)) {
        Scopes.Enter(*element);
        // Depths grows and shrinks together with Scopes, one entry per entered element.
        Depths.push_back(depth);
      }
    } else if (node.NodeType != XMLParser::ATTRIBUTE_NODE) {
      return node.Name;
    }
    const std::string uri = Scopes.URIOf(node);
    return uri.empty() ? node.Name.str() : "{" + uri + "}" + node.localName();
  }

 private:
  XMLParser::TNamespaceScopes Scopes;
  std::vector<int> Depths;
};

}  // namespace

// Walks the tree with an explicit stack: deep documents do not deepen the
// call stack.
void PrintTree(const TXMLNode* root, std::FILE* out, bool namespaceNames) {
  TNamespaceNames names;
  std::vector<std::pair<const TXMLNode*, int>> pending{{root, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    // The sibling is pushed before the child, so the whole subtree is printed first. At depth 0
    // siblings are skipped, which confines the walk to root.
    if (node->NextNode != nullptr && depth > 0) pending.emplace_back(node->NextNode, depth);
    std::fprintf(out, "%s%s %s %s\n", std::string(2 * depth, ' ').c_str(), node->typeToTypeString().c_str(),
                 Quoted(namespaceNames ? names.Of(*node, depth) : node->Name.str()).c_str(),
                 Quoted(node->Value).c_str());
    if (const TXMLNode* child = FirstChild(node)) pending.emplace_back(child, depth + 1);
  }
}

}  // namespace xmlparser_cli
