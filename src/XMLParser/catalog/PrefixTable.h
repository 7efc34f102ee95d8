#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace XMLParser {

// Values filed under strings, found by the strings that begin (or, for a
// table of suffixes, end) an identifier: one walk along the identifier finds
// them all, however many strings the table holds.
class TPrefixTable {
 public:
  enum TSide : std::uint8_t { Prefixes, Suffixes };
  explicit TPrefixTable(TSide side) : Side(side) {}

  void Add(const std::string& key, std::uint32_t value);
  // The values of every key that begins (ends) identifier, the longest key
  // first, the values of one key in the order they were added.
  std::vector<std::uint32_t> Matches(const std::string& identifier) const;
  // The first value of the longest such key; false when there is none.
  bool Longest(const std::string& identifier, std::uint32_t& value, std::size_t& keyLength) const;
  bool Empty() const { return Nodes.size() == 1; }

 private:
  static constexpr std::uint32_t None = UINT32_MAX;
  // A node of the trie; its children are a list through NextSibling.
  struct TNode {
    char Byte = 0;
    std::uint32_t Depth = 0;  // the length of its key
    std::uint32_t FirstChild = None;
    std::uint32_t NextSibling = None;
    std::vector<std::uint32_t> Values;
  };

  // The i-th byte of text read from the table's side.
  char ByteAt(const std::string& text, std::size_t i) const {
    return Side == Prefixes ? text[i] : text[text.size() - 1 - i];
  }
  std::uint32_t Child(std::uint32_t node, char byte) const;
  // The nodes with values along identifier, the shortest key first.
  std::vector<std::uint32_t> Path(const std::string& identifier) const;

  TSide Side;
  std::vector<TNode> Nodes{TNode{}};
};

}  // namespace XMLParser
