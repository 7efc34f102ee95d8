/*
 * Renders a node and what lies below it as indented text, driven by a stack of nodes paired with
 * their depth.
 */
#include "support/TreeDump.h"

#include <utility>
#include <vector>

#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/XMLNode.h"

using namespace XMLParser;

namespace {

const TNodeList* contentOf(const TXMLNode* node) {
  if (const auto* container = dynamic_cast<const TContainer*>(node)) return container->Nodes.get();
  if (const auto* fragment = dynamic_cast<const TDocumentFragment*>(node)) return fragment->Nodes.get();
  return nullptr;
}

std::string line(const TXMLNode* node, std::size_t depth) {
  return std::string(2 * depth, ' ') + node->typeToTypeString() + " \"" + node->Name + "\" \"" + node->Value +
         "\"\n";
}

}  // namespace

namespace XMLParserTest {

// Walked with an explicit stack (children pushed last to first), so deep
// trees can be dumped too.
std::string DumpTree(const TXMLNode* node) {
  std::string dump;
  std::vector<std::pair<const TXMLNode*, std::size_t>> pending;
  if (node != nullptr) pending.emplace_back(node, 0);
  while (!pending.empty()) {
    // Copies the pair, because pop_back destroys the stack's element before its values are used.
    const auto [current, depth] = pending.back();
    pending.pop_back();
    dump += line(current, depth);
    const TNodeList* content = contentOf(current);
    if (content == nullptr) continue;
    // For a parent with children b and c, c is pushed before b, so b and its whole subtree are
    // printed before c comes off the stack.
    for (const TXMLNode* child = content->getLast(); child != nullptr; child = child->PreviousNode) {
      pending.emplace_back(child, depth + 1);
    }
  }
  return dump;
}

}  // namespace XMLParserTest
