#include "dom/Attr.h"
#include "dtd/DeclCodes.h"
#include "dtd/Reference.h"
#include "framework/SysUtils.h"
#include "parser/XMLParserError.h"
#include "validation/NormalizeExpansion.h"
#include "validation/NormalizeRules.h"

namespace XMLParser {

namespace {

std::unique_ptr<TCustomReference> MakeAttributeReference(const TReferenceText& reference, TXMLDocument* document) {
  std::unique_ptr<TCustomReference> ref = MakeReference(reference, document);
  if (ref->GetDestType() == rdUnparsedEntity) {
    throw EXMLParserError("Reference to an unparsed entity is not allowed in the attribute value.");
  }
  if (ref->GetDestType() == rdExternalEntity) {
    throw EXMLParserError("Reference to an external entity is not allowed in the attribute value.");
  }
  return ref;
}

}  // namespace

// A declared type other than CDATA makes the value tokenized: trimmed, and
// runs of white space count once. A retrieved value has its own white space
// turned into spaces but is not read again for references.
void TXMLAttr::Normalize() {
  TNormalizationScope scope(*this);
  const bool tokenized = GetAttrType() != atCDATA;
  const auto onReference = [this](const TReferenceText& reference, std::string& result) {
    std::unique_ptr<TCustomReference> ref = MakeAttributeReference(reference, OwnerDocument);
    if (ref->Retrieve()) {
      NormalizeValue(ref->Value, WhiteSpaceRules, nullptr);
      AppendExpansion(ref->Value, result);
    } else {
      result += reference.written();
    }
  };
  if (tokenized) {
    Value = NormalizedValue(Trim(Value), TokenizedAttributeRules, onReference);
  } else {
    NormalizeValue(Value, CDataAttributeRules, onReference);
  }
}

}  // namespace XMLParser
