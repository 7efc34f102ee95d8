/*
 * Turns a node tree into text by a depth-first walk over an explicit stack, so deep nesting uses
 * no call stack. A popped node adds one line, unless it is an empty text, and its children are
 * then pushed and reversed, which brings the first one up next. Siblings thus lie side by side on
 * the stack, which the joining of texts relies on.
 */
#include "TreeDigest.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace XMLParser;

namespace FuzzSupport {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A blank is held back until another character follows, so trailing ones vanish, and leading ones
// are dropped while the result is empty: " a \n b " gives "a b".
std::string collapsed(const std::string& value) {
  std::string result;
  bool blankPending = false;
  for (char c : value) {
    if (isBlank(c)) {
      blankPending = !result.empty();
      continue;
    }
    if (blankPending) result += ' ';
    blankPending = false;
    result += c;
  }
  return result;
}

std::string line(int depth, const TXMLNode& node, const std::string& value) {
  return std::to_string(depth) + " " + std::to_string(node.NodeType) + " " + node.Name + " [" + value + "]\n";
}

}  // namespace

std::string TreeDigest(const TXMLDocument& document, bool exact) {
  std::string digest;
  std::vector<std::pair<const TXMLNode*, int>> pending{{&document, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    std::string value = node->Value;
    if (node->NodeType == TEXT_NODE) {
      // The equal depth keeps a last child's text from joining a text that follows its parent.
      while (!pending.empty() && pending.back().first->NodeType == TEXT_NODE &&
             pending.back().second == depth) {
        value += pending.back().first->Value;
        pending.pop_back();
      }
      if (!exact) value = collapsed(value);
      if (value.empty()) continue;
    } else if (node->NodeType == COMMENT_NODE && !exact) {
      value = collapsed(value);
    }
    digest += line(depth, *node, value);
    const TNodeList* held = node->heldNodes();
    if (held == nullptr) continue;
    // The document's attributes are the values of the XML declaration,
    // which the parser may add after the document type: they come first.
    const size_t end = pending.size();
    for (const TXMLNode* child = held->getFirst(); child != nullptr; child = child->NextNode) {
      if (node != &document || child->NodeType == ATTRIBUTE_NODE) pending.emplace_back(child, depth + 1);
    }
    for (const TXMLNode* child = held->getFirst(); node == &document && child != nullptr;
         child = child->NextNode) {
      if (child->NodeType != ATTRIBUTE_NODE) pending.emplace_back(child, depth + 1);
    }
    std::reverse(pending.begin() + end, pending.end());
  }
  return digest;
}

}  // namespace FuzzSupport
