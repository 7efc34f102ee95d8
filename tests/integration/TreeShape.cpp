/*
 * Trims the text nodes of a subtree and then dumps it, so that trees can be compared without the
 * writer's layout.
 */
#include "integration/TreeShape.h"

#include <XMLParser/XMLParser.h>

#include <vector>

#include "XMLParser/framework/SysUtils.h"
#include "support/TreeDump.h"

using namespace XMLParser;

namespace XMLParserTest {

namespace {

// Walked with an explicit stack, so no recursion per sibling or level.
void TrimTexts(TXMLNode& root) {
  std::vector<TXMLNode*> pending{&root};
  while (!pending.empty()) {
    TXMLNode* node = pending.back();
    pending.pop_back();
    if (node->NodeType == TEXT_NODE) node->Value = Trim(node->Value);
    // Nodes without a child list give null here. Siblings come off the stack last first, which
    // does not matter because each text is trimmed on its own.
    if (const TNodeList* held = node->heldNodes()) {
      for (TXMLNode* child = held->getFirst(); child != nullptr; child = child->NextNode)
        pending.push_back(child);
    }
  }
}

}  // namespace

std::string TrimmedShape(TXMLNode& node) {
  TrimTexts(node);
  return DumpTree(&node);
}

}  // namespace XMLParserTest
