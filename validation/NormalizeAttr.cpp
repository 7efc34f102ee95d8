#include "dom/Attr.h"
#include "dtd/DeclCodes.h"
#include "dtd/Reference.h"
#include "framework/SysUtils.h"
#include "parser/XMLParserError.h"
#include "validation/NormalizeExpansion.h"
#include "validation/NormalizeRules.h"

namespace XMLParser {

namespace {

void RefuseInAttribute(const TCustomReference& ref) {
  if (ref.GetDestType() == rdUnparsedEntity) {
    throw EXMLParserError("Reference to an unparsed entity is not allowed in the attribute value.");
  }
  if (ref.GetDestType() == rdExternalEntity) {
    throw EXMLParserError("Reference to an external entity is not allowed in the attribute value.");
  }
}

}  // namespace

// A declared type other than CDATA makes the value tokenized: trimmed, and
// runs of white space count once. A retrieved value has its own white space
// turned into spaces but is not read again for references.
void TXMLAttr::Normalize() {
  const bool tokenized = GetAttrType() != atCDATA;
  if (!tokenized && TNormalizationScope::LeavesUnchanged(*this, CDataAttributeRules)) return;
  TNormalizationScope scope(*this);
  const auto onReference = [this](const TReferenceText& reference, std::string& result) {
    if (AppendSingleCharacter(reference, OwnerDocument, true, result)) return;
    UseReference(reference, OwnerDocument, [&](TCustomReference& ref) {
      RefuseInAttribute(ref);
      if (ref.Retrieve()) {
        NormalizeValue(ref.Value, WhiteSpaceRules, nullptr);
        AppendExpansion(ref.Value, result);
      } else {
        result += reference.written();
      }
    });
  };
  if (tokenized) {
    Value = NormalizedValue(Trim(Value), TokenizedAttributeRules, onReference);
  } else {
    NormalizeValue(Value, CDataAttributeRules, onReference);
  }
}

}  // namespace XMLParser
