#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "framework/SysUtils.h"

namespace XMLParser {

class TContentModel;
class TDocumentType;
class TNodeList;

// Sets of declared names that validation asks about once per node of the
// document; building them once keeps each question constant-time.
using TExactNames = std::unordered_set<std::string>;
using TCaseInsensitiveNames = std::unordered_set<std::string, CaseInsensitiveHash, CaseInsensitiveEqual>;

// Names of the nodes of list with that type code (ANY_NODE: every node);
// empty for a nil list.
TExactNames NamesOfType(const TNodeList* list, std::uint8_t type);
// Names of the unparsed general entities declared in documentType (nil: none).
TExactNames UnparsedEntityNames(const TDocumentType* documentType);
// Every element name the model holds at any depth: what
// TContentModel::GetElement would find.
TCaseInsensitiveNames ModelElementNames(const TContentModel& model);

}  // namespace XMLParser
