#pragma once

namespace XMLParser {

class TBoundTree;
class TValidationContext;

// The checks of every element of the tree, in its order: content against
// the element's declaration, attributes against its attribute list.
void ValidateBoundTree(const TBoundTree& tree, TValidationContext& context);

}  // namespace XMLParser
