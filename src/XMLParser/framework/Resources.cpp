/*
 * Looks up a module's resources in a list kept in construction order; the first match wins, and
 * the returned pointer is valid only while the table lives.
 */
#include "XMLParser/framework/Resources.h"

#include <algorithm>

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

TResourceTable::TResourceTable(std::initializer_list<TResource> resources) : Resources(resources) {}

const TResource* TResourceTable::Find(TResourceKind kind, const std::string& name) const {
  const auto found = std::find_if(Resources.begin(), Resources.end(), [&](const TResource& resource) {
    return resource.Kind == kind && SameText(resource.Name, name);
  });
  return found == Resources.end() ? nullptr : &*found;
}

}  // namespace XMLParser
