#pragma once

#include <string>
#include <unordered_map>

#include "framework/SysUtils.h"

namespace XMLParser {

class TContainer;
class TXMLAttr;
class TXMLDocument;

// Sets the attributes of one start tag with the result of
// TContainer::setAttribute (a repeated name, compared without regard to
// ASCII case, replaces the value unchanged), but without a linear search per
// attribute once a tag has many: then a hash of the names is kept while the
// tag is parsed.
class TAttributeIndex {
public:
  // Forget the container (a new start tag begins).
  void Reset();
  void Set(TContainer* container, const std::string& name, const std::string& value);

private:
  // Up to this many attributes the container's own search is cheaper.
  static constexpr int LinearLimit = 8;

  void IndexExisting();

  TContainer* Container = nullptr;
  int Count = 0;
  std::unordered_map<std::string, TXMLAttr*, CaseInsensitiveHash, CaseInsensitiveEqual> ByName;
};

}  // namespace XMLParser
