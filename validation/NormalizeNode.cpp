#include "dom/XMLNode.h"
#include "dtd/Reference.h"
#include "validation/NormalizeExpansion.h"
#include "validation/NormalizeRules.h"

namespace XMLParser {

// White space becomes spaces and references are expanded; an undeclared one
// stays as written.
void TXMLNode::Normalize() {
  TNormalizationScope scope(*this);
  NormalizeValue(Value, CharacterDataRules, [this](const TReferenceText& reference, std::string& result) {
    AppendResolved(*MakeCharacterDataReference(reference, OwnerDocument), reference, result);
  });
}

}  // namespace XMLParser
