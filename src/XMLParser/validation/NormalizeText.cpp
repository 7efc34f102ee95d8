#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/validation/NormalizeExpansion.h"
#include "XMLParser/validation/NormalizeRules.h"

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
  std::string result;
  if (NormalizeData(Value, result)) Value.swap(result);
}

// A string made from data has just its size, where assigning to the value
// would round its capacity up.
void TXMLText::SetNormalizedData(std::string_view data) {
  Value.clear();
  try {
    if (!NormalizeData(data, Value)) Value = std::string(data);
  } catch (...) {
    Value = std::string(data);
    throw;
  }
}

bool TXMLText::NormalizeData(std::string_view data, std::string& normalized) {
  if (TNormalizationScope::LeavesUnchanged(*this, data, CharacterDataRules)) return false;
  TNormalizationScope scope(*this, data.size());
  TFragmentDocument fragment;
  return NormalizeInto(
      data, CharacterDataRules,
      [&](const TReferenceText& reference, std::string& result) {
        if (AppendSingleCharacter(reference, OwnerDocument, false, result)) return;
        UseReference(reference, OwnerDocument, [&](TCustomReference& ref) {
          RefuseUnparsedInCharacterData(ref);
          if (!ref.Retrieve()) {
            result += reference.written();
            return;
          }
          auto* general = HoldsMarkup(ref.Value) ? dynamic_cast<TGEntityReference*>(&ref) : nullptr;
          auto* parent = general != nullptr ? dynamic_cast<TXMLElement*>(ParentNode) : nullptr;
          if (parent == nullptr) {
            AppendExpansion(ref.Value, result);
            return;
          }
          TNormalizationScope::Charge(ref.Value.size());
          general->ParseReference(fragment.Document);
          if (TXMLElement* content = fragment.Document->getDocumentElement())
            parent->InsertElementContent(content);
        });
      },
      normalized);
}

}  // namespace XMLParser
