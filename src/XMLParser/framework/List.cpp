/*
 * Keeps raw pointers in a vector; clearing drops them without freeing their targets.
 */
#include "XMLParser/framework/List.h"

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

int TList::Add(void* item) {
  Items.push_back(item);
  return Count() - 1;
}

void TList::Clear() { Items.clear(); }

void* TList::Get(int index) const {
  // An empty list rejects every index.
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return Items[static_cast<std::size_t>(index)];
}

}  // namespace XMLParser
