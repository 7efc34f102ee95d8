#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "XMLParser/validation/AttListIndex.h"
#include "XMLParser/validation/BoundAttributes.h"
#include "XMLParser/validation/ValidationContext.h"

namespace XMLParser {

class TXMLAttr;
class TXMLElement;
class TXMLNode;

// Which kinds of node an element holds besides attributes.
struct TContentKinds {
  bool Elements = false;
  bool CharacterData = false;  // text or CDATA sections
  bool ProcessingInstructions = false;
  bool Comments = false;
};

// The elements of a subtree in document order, each with the declarations
// of its name, the kinds of content it holds and its attributes bound to
// their definitions, and the attributes declared as ID: one walk of the
// tree, with one look-up per element and per attribute, made before the
// checks, which read it instead of walking and looking up again. The tree
// must not change while this is used.
class TBoundTree {
 public:
  struct TBoundElement {
    TXMLElement* Element;
    const TValidationContext::TElementDeclarations* Declarations;
    std::uint32_t FirstEntry;  // its attributes' entries, when it has an attribute list
    int IDs;                   // of its attributes, those declared as ID
    TContentKinds Kinds;
    bool HasAttributes;
    bool FillsRequired;  // its attributes fill every #REQUIRED slot of its attribute list
  };

  // root and, when subtree is set, every element below it.
  TBoundTree(TXMLElement& root, bool subtree, TValidationContext& context);

  const std::vector<TBoundElement>& Elements() const { return Bound; }
  // The attributes of Elements()[position] bound to the attribute list of its
  // name (none without one).
  TBoundAttributes AttributesOf(std::size_t position) const {
    const TBoundElement& bound = Bound[position];
    if (!bound.Declarations->Attributes) return TBoundAttributes(nullptr, 0, 0);
    const std::size_t end = position + 1 < Bound.size() ? Bound[position + 1].FirstEntry : Entries.size();
    return TBoundAttributes(Entries.data() + bound.FirstEntry, end - bound.FirstEntry, bound.IDs,
                            bound.FillsRequired);
  }
  // The attributes whose declared type (TXMLAttr::GetAttrType) is ID, in
  // document order.
  const std::vector<const TXMLAttr*>& IDAttributes() const { return IDs; }

 private:
  // Binds element's attributes and finds its kinds of content; answers its
  // first node of type 1 (nil: none).
  TXMLNode* Add(TXMLElement& element, TValidationContext& context);

  std::vector<TBoundElement> Bound;
  std::vector<const TAttListIndex::TEntry*> Entries;
  std::vector<const TXMLAttr*> IDs;
};

}  // namespace XMLParser
