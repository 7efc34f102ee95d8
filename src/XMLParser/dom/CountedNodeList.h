#pragma once

#include <cstdint>

#include "XMLParser/dom/NodeList.h"

namespace XMLParser {

// A node list that counts the changes of its links, for the owners that
// keep an index over it (the declaration lists of the document type).
class TCountedNodeList : public TNodeList {
 public:
  using TNodeList::TNodeList;

  // Grows with every change of the list's links; an index compares it to
  // tell whether it is still current.
  std::uint64_t modificationCount() const { return Modifications; }

 protected:
  bool noteChange() override {
    ++Modifications;
    return TNodeList::noteChange();
  }

 private:
  std::uint64_t Modifications = 0;
};

}  // namespace XMLParser
