#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

class TContentModel;
class TDocumentType;
class TNodeList;

// Sets of declared names that validation asks about once per node of the
// document; building them once keeps each question constant-time.
using TExactNames = std::unordered_set<std::string>;

// Names compared without regard to ASCII case; an exact look-up, which is
// cheaper and almost always decides, is tried first.
class TFoldedNames {
 public:
  void Add(const std::string& name) {
    Exact.insert(name);
    Folded.insert(name);
  }
  bool Contains(const std::string& name) const { return Exact.count(name) > 0 || Folded.count(name) > 0; }

 private:
  TExactNames Exact;
  std::unordered_set<std::string, CaseInsensitiveHash, CaseInsensitiveEqual> Folded;
};

// Names of the nodes of list with that type code (ANY_NODE: every node);
// empty for a nil list.
TExactNames NamesOfType(const TNodeList* list, std::uint8_t type);
// Names of the unparsed general entities declared in documentType (nil: none).
TExactNames UnparsedEntityNames(const TDocumentType* documentType);
// Every element name the model holds at any depth: what
// TContentModel::GetElement would find.
TFoldedNames ModelElementNames(const TContentModel& model);

}  // namespace XMLParser
