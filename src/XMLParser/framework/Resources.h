#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace XMLParser {

// Kinds of the resources a module carries.
enum TResourceKind : std::uint8_t { rtBitmap, rtIcon, rtVersion };

// One resource: its bytes stay owned by the module that lists them.
struct TResource {
  TResourceKind Kind;
  std::string Name;
  const unsigned char* Data;
  std::size_t Size;
};

// The resources of one module, found by kind and name (names ignore the case
// of ASCII letters).
class TResourceTable {
 public:
  TResourceTable(std::initializer_list<TResource> resources);
  // nullptr when the module has no such resource.
  const TResource* Find(TResourceKind kind, const std::string& name) const;

 private:
  std::vector<TResource> Resources;
};

}  // namespace XMLParser
