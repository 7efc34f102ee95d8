#include "XMLParser/dtd/Reference.h"
#include "XMLParser/validation/NormalizeExpansion.h"
#include "XMLParser/validation/NormalizeRules.h"

namespace XMLParser {

// The replacement text of a parameter entity: general entities stay
// references; other references, undeclared names included, are retrieved.
void TPEntityReference::Normalize() {
  TNormalizationScope scope(*this);
  NormalizeValue(Value, ParameterEntityRules, [this](const TReferenceText& reference, std::string& result) {
    ExpandInEntityValue(reference, OwnerDocument, false, result);
  });
}

}  // namespace XMLParser
