#include "validation/NormalizeRules.h"

#include "dtd/DeclCodes.h"
#include "dtd/Reference.h"
#include "parser/XMLParserError.h"
#include "validation/NormalizeExpansion.h"

namespace XMLParser {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// previous is the character before c in the value, 0 at its start.
bool Drops(TWhiteSpaceDrop drop, char c, char previous) {
  switch (drop) {
    case TWhiteSpaceDrop::AfterWhiteSpace:
      return IsWhiteSpace(previous);
    case TWhiteSpaceDrop::AfterSpace:
      return c == '\n' ? previous == '\r' : previous == ' ';
    case TWhiteSpaceDrop::LineFeedAfterReturn:
      break;
  }
  return c == '\n' && previous == '\r';
}

std::size_t NextStop(const std::string& value, std::size_t from, const std::array<bool, 256>& stops) {
  const char* chars = value.data();
  const std::size_t size = value.size();
  while (from < size && !stops[static_cast<unsigned char>(chars[from])]) ++from;
  return from;
}

const char* const AttributeUnterminated = "Illegal character in the attribute value '&&'.";
const char* const AttributeLessThan = "Illegal character in the attribute value '<'.";
const char* const EntityValueUnterminated = "Illegal character in the the entity value '&&' or '%'.";

}  // namespace

const TValueRules CharacterDataRules{"&", "Illegal character in the text value '&&'.", nullptr,
                                     TWhiteSpaceDrop::LineFeedAfterReturn};
const TValueRules CDataAttributeRules{"&", AttributeUnterminated, AttributeLessThan,
                                      TWhiteSpaceDrop::LineFeedAfterReturn};
const TValueRules TokenizedAttributeRules{"&", AttributeUnterminated, AttributeLessThan,
                                          TWhiteSpaceDrop::AfterWhiteSpace};
const TValueRules EntityValueRules{"&%", EntityValueUnterminated, nullptr, TWhiteSpaceDrop::AfterSpace};
const TValueRules ParameterEntityRules{"&%", EntityValueUnterminated, nullptr, TWhiteSpaceDrop::LineFeedAfterReturn};
const TValueRules WhiteSpaceRules{"", "", nullptr, TWhiteSpaceDrop::LineFeedAfterReturn};

// Runs of ordinary characters are copied in one piece; the result replaces
// the value only when the whole pass succeeded.
void NormalizeValue(std::string& value, const TValueRules& rules, TReferenceHandler onReference) {
  std::size_t stop = NextStop(value, 0, rules.Stops);
  if (stop == value.size()) return;
  std::string result;
  result.reserve(value.size());
  std::size_t copied = 0;
  while (stop < value.size()) {
    result.append(value, copied, stop - copied);
    const char c = value[stop];
    if (IsWhiteSpace(c)) {
      if (!Drops(rules.Drop, c, stop > 0 ? value[stop - 1] : '\0')) result += ' ';
    } else if (c == '<') {
      throw EXMLParserError(rules.LessThanMessage);
    } else {
      const std::size_t end = value.find(';', stop + 1);
      if (end == std::string::npos) throw EXMLParserError(rules.UnterminatedMessage);
      onReference(TReferenceText{c, value.substr(stop + 1, end - stop - 1)}, result);
      stop = end;
    }
    copied = stop + 1;
    stop = NextStop(value, copied, rules.Stops);
  }
  result.append(value, copied, std::string::npos);
  value.swap(result);
}

std::string NormalizedValue(const std::string& value, const TValueRules& rules, TReferenceHandler onReference) {
  std::string result(value);
  NormalizeValue(result, rules, onReference);
  return result;
}

std::unique_ptr<TCustomReference> MakeReference(const TReferenceText& reference, TXMLDocument* document) {
  if (reference.Sign == '%') return std::make_unique<TPEntityReference>(reference.Name, document);
  if (!reference.Name.empty() && reference.Name[0] == '#') {
    return std::make_unique<TCharReference>(reference.Name, document);
  }
  return std::make_unique<TGEntityReference>(reference.Name, document);
}

std::unique_ptr<TCustomReference> MakeCharacterDataReference(const TReferenceText& reference,
                                                             TXMLDocument* document) {
  std::unique_ptr<TCustomReference> ref = MakeReference(reference, document);
  if (ref->GetDestType() == rdUnparsedEntity) {
    throw EXMLParserError("Reference to an unparsed entity is not allowed in the character data.");
  }
  return ref;
}

void AppendExpansion(const std::string& text, std::string& result) {
  TNormalizationScope::Charge(text.size());
  result += text;
}

void AppendResolved(TCustomReference& ref, const TReferenceText& reference, std::string& result) {
  if (ref.Retrieve()) {
    AppendExpansion(ref.Value, result);
  } else {
    result += reference.written();
  }
}

void ExpandInEntityValue(const TReferenceText& reference, TXMLDocument* document, bool keepsUndeclared,
                         std::string& result) {
  std::unique_ptr<TCustomReference> ref = MakeReference(reference, document);
  const char destination = ref->GetDestType();
  if (destination == rdUnparsedEntity) {
    throw EXMLParserError("Reference to an unparsed entity is not allowed in the entity value.");
  }
  const bool kept = destination == rdInternalEntity || destination == rdExternalEntity ||
                    (keepsUndeclared && destination == rdUndeclared);
  if (kept) {
    result += reference.written();
  } else {
    AppendResolved(*ref, reference, result);
  }
}

}  // namespace XMLParser
