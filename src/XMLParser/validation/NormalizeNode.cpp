#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/validation/NormalizeExpansion.h"
#include "XMLParser/validation/NormalizeRules.h"

namespace XMLParser {

// White space becomes spaces and references are expanded; an undeclared one
// stays as written.
void TXMLNode::Normalize() {
  if (TNormalizationScope::LeavesUnchanged(*this, CharacterDataRules)) return;
  TNormalizationScope scope(*this);
  NormalizeValue(Value, CharacterDataRules, [this](const TReferenceText& reference, std::string& result) {
    if (AppendSingleCharacter(reference, OwnerDocument, false, result)) return;
    UseReference(reference, OwnerDocument, [&](TCustomReference& ref) {
      RefuseUnparsedInCharacterData(ref);
      AppendResolved(ref, reference, result);
    });
  });
}

}  // namespace XMLParser
