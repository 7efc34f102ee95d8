// Normalization of entity values: the value of an entity declaration and the
// replacement text of a parameter-entity reference.

#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/validation/NormalizeExpansion.h"
#include "XMLParser/validation/NormalizeRules.h"

namespace XMLParser {

// Character and parameter entity references are replaced; general entities
// and undeclared names stay references, to be expanded where the entity is
// used. The entity counts as being expanded meanwhile, so a parameter entity
// that leads back to it is refused.
void TCustomEntityDecl::Normalize() {
  TEntityScope scope(*this, this);
  NormalizeValue(Value, EntityValueRules, [this](const TReferenceText& reference, std::string& result) {
    ExpandInEntityValue(reference, OwnerDocument, true, result);
  });
}

// The replacement text of a parameter entity: general entities stay
// references; other references, undeclared names included, are retrieved.
void TPEntityReference::Normalize() {
  TNormalizationScope scope(*this);
  NormalizeValue(Value, ParameterEntityRules, [this](const TReferenceText& reference, std::string& result) {
    ExpandInEntityValue(reference, OwnerDocument, false, result);
  });
}

}  // namespace XMLParser
