#pragma once

#include <vector>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

// A list of untyped pointers. It owns nothing; subclasses that own their
// items free them.
class TList : public TObject {
 public:
  int Add(void* item);  // the item's index
  virtual void Clear();
  int Count() const { return static_cast<int>(Items.size()); }
  void* Get(int index) const;  // EListError out of range

 private:
  std::vector<void*> Items;
};

}  // namespace XMLParser
