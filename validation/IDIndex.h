#pragma once

#include <string>
#include <unordered_map>

namespace XMLParser {

class TNodeList;

// How many entries of a list of ID attributes carry each value. Answers the
// uniqueness and IDREF questions in constant time where a walk of the list
// per attribute would make validation quadratic.
class TIDIndex {
public:
  // ids may be nil (no ID attributes).
  explicit TIDIndex(const TNodeList* ids);

  int Count(const std::string& value) const;
  bool Contains(const std::string& value) const { return Count(value) > 0; }

private:
  std::unordered_map<std::string, int> Counts;
};

}  // namespace XMLParser
