/*
 * Keeps a byte trie in one vector, with node 0 as the root and indexes as links. Add walks and
 * extends it. Both lookups rest on Path, which collects the nodes with values along the
 * identifier, and they read that list from its end to put the longest key first.
 */
#include "XMLParser/catalog/PrefixTable.h"

namespace XMLParser {

std::uint32_t TPrefixTable::Child(std::uint32_t node, char byte) const {
  std::uint32_t child = Nodes[node].FirstChild;
  while (child != None && Nodes[child].Byte != byte) child = Nodes[child].NextSibling;
  return child;
}

void TPrefixTable::Add(const std::string& key, std::uint32_t value) {
  std::uint32_t node = 0;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char byte = ByteAt(key, i);
    std::uint32_t child = Child(node, byte);
    if (child == None) {
      child = static_cast<std::uint32_t>(Nodes.size());
      TNode added;
      added.Byte = byte;
      added.Depth = static_cast<std::uint32_t>(i + 1);
      // Nodes are reached by index and not by a held reference, because push_back may move the
      // vector. The new child becomes the head of the sibling list, and its index is the size
      // before the push.
      added.NextSibling = Nodes[node].FirstChild;
      Nodes.push_back(std::move(added));
      Nodes[node].FirstChild = child;
    }
    node = child;
  }
  Nodes[node].Values.push_back(value);
}

std::vector<std::uint32_t> TPrefixTable::Path(const std::string& identifier) const {
  std::vector<std::uint32_t> path;
  std::uint32_t node = 0;
  // The root holds values filed under the empty key, which match whatever the identifier is.
  if (!Nodes[0].Values.empty()) path.push_back(0);
  for (std::size_t i = 0; i < identifier.size() && node != None; ++i) {
    node = Child(node, ByteAt(identifier, i));
    if (node != None && !Nodes[node].Values.empty()) path.push_back(node);
  }
  return path;
}

std::vector<std::uint32_t> TPrefixTable::Matches(const std::string& identifier) const {
  std::vector<std::uint32_t> values;
  const std::vector<std::uint32_t> path = Path(identifier);
  for (auto node = path.rbegin(); node != path.rend(); ++node) {
    values.insert(values.end(), Nodes[*node].Values.begin(), Nodes[*node].Values.end());
  }
  return values;
}

bool TPrefixTable::Longest(const std::string& identifier, std::uint32_t& value,
                           std::size_t& keyLength) const {
  const std::vector<std::uint32_t> path = Path(identifier);
  if (path.empty()) return false;
  // Path lists only nodes that have values, so front() is valid here; it is the value added first
  // for that key.
  value = Nodes[path.back()].Values.front();
  keyLength = Nodes[path.back()].Depth;
  return true;
}

}  // namespace XMLParser
