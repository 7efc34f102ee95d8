#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/SysUtils.h"

namespace XMLParser {

class TAttDef;
class TAttListDecl;

// The definitions of one attribute-list declaration by name (ASCII case
// ignored, the first definition of a name winning, as TAttListDecl::GetAtt),
// and its #REQUIRED definitions in declaration order.
class TAttListIndex {
public:
  explicit TAttListIndex(const TAttListDecl& decl);

  TAttDef* Find(const std::string& name) const;
  const std::vector<TAttDef*>& Required() const { return RequiredDefs; }

private:
  std::unordered_map<std::string, TAttDef*, CaseInsensitiveHash, CaseInsensitiveEqual> ByName;
  std::vector<TAttDef*> RequiredDefs;
};

}  // namespace XMLParser
