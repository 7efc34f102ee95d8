#include "dom/CharacterData.h"
#include "dom/Document.h"
#include "dom/Element.h"
#include "dtd/Reference.h"
#include "validation/NormalizeExpansion.h"
#include "validation/NormalizeRules.h"

namespace XMLParser {

namespace {

bool HoldsMarkup(const std::string& value) {
  return value.find('<') != std::string::npos && value.find('>') != std::string::npos;
}

// The document that parsed entity values are read into; freed at the end of
// the normalization, also when it fails.
struct TFragmentDocument {
  TXMLDocument* Document = nullptr;
  ~TFragmentDocument() { delete Document; }
};

}  // namespace

// As the base rules, except that an entity value holding markup is parsed as
// element content and copies of that content are appended to the element
// holding this text. A text without a parent element has nowhere to put
// them, so there the value is kept as text.
void TXMLText::Normalize() {
  TNormalizationScope scope(*this);
  TXMLElement* parent = dynamic_cast<TXMLElement*>(ParentNode);
  TFragmentDocument fragment;
  NormalizeValue(Value, CharacterDataRules, [&](const TReferenceText& reference, std::string& result) {
    std::unique_ptr<TCustomReference> ref = MakeCharacterDataReference(reference, OwnerDocument);
    auto* general = dynamic_cast<TGEntityReference*>(ref.get());
    if (!ref->Retrieve()) {
      result += reference.written();
    } else if (parent == nullptr || general == nullptr || !HoldsMarkup(ref->Value)) {
      AppendExpansion(ref->Value, result);
    } else {
      TNormalizationScope::Charge(ref->Value.size());
      general->ParseReference(fragment.Document);
      if (TXMLElement* content = fragment.Document->getDocumentElement()) parent->InsertElementContent(content);
    }
  });
}

}  // namespace XMLParser
