/*
 * Normalizes a default inside a temporary attribute that has the definition's name and type, so
 * the definition itself keeps its literal.
 */
#include "XMLParser/validation/DefaultValues.h"

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/validation/NormalizeExpansion.h"

namespace XMLParser {

std::string NormalizedDefault(const TAttDef& def, TXMLDocument* document) {
  // Must stand before the holder is normalized, which draws on this account.
  TNormalizationScope ownAccount(TNormalizationScope::TOwnAccount{});
  try {
    TXMLAttr holder(TXMLNode::LexedName{}, std::string(def.Name), std::string_view(), document);
    holder.Value = def.DefaultValue;
    holder.NormalizeAs(def.AttType);
    return holder.Value;
  } catch (const Exception&) {
    return def.DefaultValue;
  }
}

}  // namespace XMLParser
