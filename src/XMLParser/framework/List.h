#pragma once

#include <vector>

#include "XMLParser/framework/Object.h"

namespace XMLParser {

// A list of untyped pointers. It owns nothing; subclasses that own their
// items free them.
class TList : public TObject {
 public:
  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  int Remove(void* item);  // index the item had, -1 when absent
  int IndexOf(void* item) const;
  virtual void Clear();
  int Count() const { return static_cast<int>(Items.size()); }
  void* Get(int index) const;  // EListError out of range
  void* operator[](int index) const { return Get(index); }
  void* First() const;
  void* Last() const;

 private:
  std::vector<void*> Items;
};

}  // namespace XMLParser
