// Normalization of attribute values: an attribute's value by its declared type,
// and a declaration's default value read as the attribute it stands for.

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/framework/Exception.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/validation/DefaultValues.h"
#include "XMLParser/validation/NormalizeExpansion.h"
#include "XMLParser/validation/NormalizeRules.h"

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

// Drops the spaces at both ends and leaves one of each run inside.
void CollapseSpaces(std::string& value) {
  std::size_t kept = 0;
  for (const char c : value) {
    if (c == ' ' && (kept == 0 || value[kept - 1] == ' ')) continue;
    value[kept++] = c;
  }
  if (kept > 0 && value[kept - 1] == ' ') --kept;
  value.resize(kept);
}

}  // namespace

// A declared type other than CDATA makes the value tokenized: trimmed, and
// runs of white space count once, also where references stood. A retrieved value has its own white space
// turned into spaces but is not read again for references.
void TXMLAttr::Normalize() { NormalizeAs(GetAttrType()); }

void TXMLAttr::NormalizeAs(std::uint8_t attType) {
  if (attType == atCDATA) {
    std::string result;
    if (NormalizeCData(Value, result)) Value.swap(result);
    return;
  }
  TNormalizationScope scope(*this);
  std::string result = Trim(Value);
  NormalizeValue(result, TokenizedAttributeRules,
                 [this](const TReferenceText& reference, std::string& appended) {
                   AppendReference(reference, appended);
                 });
  // Spaces that references stood for count like the others.
  CollapseSpaces(result);
  Value.swap(result);
}

bool TXMLAttr::NormalizeCData(std::string_view value, std::string& result) {
  if (TNormalizationScope::LeavesUnchanged(*this, value, CDataAttributeRules)) return false;
  TNormalizationScope scope(*this, value.size());
  return NormalizeInto(
      value, CDataAttributeRules,
      [this](const TReferenceText& reference, std::string& appended) {
        AppendReference(reference, appended);
      },
      result);
}

void TXMLAttr::AppendReference(const TReferenceText& reference, std::string& result) {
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
}

std::string NormalizedDefault(const TAttDef& def, TXMLDocument* document) {
  TNormalizationScope ownAccount(TNormalizationScope::TOwnAccount{});
  try {
    TXMLAttr holder(TXMLNode::LexedName{}, std::string(def.Name), std::string_view(), document);
    holder.Value = def.DefaultValue;
    holder.NormalizeAs(def.AttType);
    return holder.Value;
  } catch (const Exception&) {
    return def.DefaultValue;
  }
}

}  // namespace XMLParser
