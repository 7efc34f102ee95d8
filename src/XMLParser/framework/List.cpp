#include "XMLParser/framework/List.h"

#include <algorithm>

#include "XMLParser/framework/Exception.h"

namespace XMLParser {

int TList::Add(void* item) {
  Items.push_back(item);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  if (index < 0 || index > Count()) RaiseListIndexError(index);
  Items.insert(Items.begin() + index, item);
}

void TList::Delete(int index) {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  Items.erase(Items.begin() + index);
}

int TList::Remove(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

int TList::IndexOf(void* item) const {
  const auto found = std::find(Items.begin(), Items.end(), item);
  return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

void TList::Clear() { Items.clear(); }

void* TList::Get(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return Items[static_cast<std::size_t>(index)];
}

void* TList::First() const { return Get(0); }

void* TList::Last() const { return Get(Count() - 1); }

}  // namespace XMLParser
