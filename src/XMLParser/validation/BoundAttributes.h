#pragma once

#include <vector>

#include "XMLParser/validation/AttListIndex.h"

namespace XMLParser {

class TContainer;

// The attributes of one element looked up once in one attribute-list index:
// the definition of each (nil when undeclared), in the element's order, which
// #REQUIRED slots they fill, and how many of them are declared as ID.
class TBoundAttributes {
 public:
  void Bind(const TContainer& element, const TAttListIndex& index);
  bool IsBound(const TContainer& element, const TAttListIndex& index) const {
    return Element == &element && Index == &index;
  }

  const std::vector<const TAttDef*>& Definitions() const { return DefinitionList; }
  bool Fills(int requiredSlot) const { return Present[requiredSlot] != 0; }
  int IDCount() const { return IDs; }

 private:
  const TContainer* Element = nullptr;
  const TAttListIndex* Index = nullptr;
  std::vector<const TAttDef*> DefinitionList;
  std::vector<char> Present;
  int IDs = 0;
};

}  // namespace XMLParser
