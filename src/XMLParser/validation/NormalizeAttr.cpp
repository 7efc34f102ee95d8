// Normalization of attribute values: an attribute's value by its declared type,
// and a declaration's default value read as the attribute it stands for.

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Document.h"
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

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A value without white space or references inside and nothing that trimming
// drops at its ends, the common token.
bool IsOwnTokenizedForm(const std::string& value) {
  return !NeedsNormalizing(value, TokenizedAttributeRules) &&
         (value.empty() || (!IsBlankByte(value.front()) && !IsBlankByte(value.back())));
}

}  // namespace

// A declared type other than CDATA makes the value tokenized: trimmed, and
// runs of blanks count once, also where references stood. As XML 1.0
// normalizes attribute values, a character reference gives its character
// even when that is a tab, line feed or carriage return (only literal white
// space becomes blanks), also one in the replacement text of an entity.
void TXMLAttr::Normalize() { NormalizeAs(GetAttrType()); }

void TXMLAttr::NormalizeAs(std::uint8_t attType) {
  if (attType == atCDATA) {
    std::string result;
    if (NormalizeCData(Value, result)) Value = std::move(result);
    return;
  }
  TLazyNormalizationScope scope(*this, Value.size());
  if (IsOwnTokenizedForm(Value)) return;
  TSingleCharacterReader singleCharacters(OwnerDocument, scope);
  std::string result = Trim(Value);
  NormalizeValue(
      result, TokenizedAttributeRules,
      [&](const TReferenceText& reference, std::string& appended) {
        scope.Enter();
        AppendReference(reference, singleCharacters, appended);
      },
      &singleCharacters);
  // Spaces that references stood for count like the others.
  CollapseSpaces(result);
  Value = std::move(result);
  scope.Commit();
}

// A value the rules leave as it is counts as input all the same.
bool TXMLAttr::NormalizeCData(std::string_view value, std::string& result) {
  const std::size_t firstStop = FirstStop(value, CDataAttributeRules);
  if (firstStop == value.size()) {
    TNormalizationScope::CountInput(*this, value.size());
    return false;
  }
  TLazyNormalizationScope scope(*this, value.size());
  TSingleCharacterReader singleCharacters(OwnerDocument, scope);
  NormalizeFrom(
      value, firstStop, CDataAttributeRules,
      [&](const TReferenceText& reference, std::string& appended) {
        scope.Enter();
        AppendReference(reference, singleCharacters, appended);
      },
      result, &singleCharacters);
  scope.Commit();
  return true;
}

void TXMLAttr::AppendReference(const TReferenceText& reference, TSingleCharacterReader& singleCharacters,
                               std::string& result) {
  if (singleCharacters.Append(reference, result)) return;
  UseReference(reference, OwnerDocument, [&](TCustomReference& ref) {
    RefuseInAttribute(ref);
    // Retrieving turns the white space of the replacement text into
    // blanks, and keeps what its character references stand for.
    AppendResolved(ref, reference, result);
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
