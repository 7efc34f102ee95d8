#include "XMLParser/validation/NormalizeRules.h"

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dtd/CharacterReference.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/validation/NormalizeExpansion.h"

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

// The position of the next character the rules do not copy as it stands, or
// the size of the value.
std::size_t NextStop(std::string_view value, std::size_t from, const TValueRules& rules) {
  const auto* chars = reinterpret_cast<const unsigned char*>(value.data());
  const std::size_t size = value.size();
  // Four characters per bound test.
  for (; from + 4 <= size; from += 4) {
    if (rules.Stops[chars[from]]) return from;
    if (rules.Stops[chars[from + 1]]) return from + 1;
    if (rules.Stops[chars[from + 2]]) return from + 2;
    if (rules.Stops[chars[from + 3]]) return from + 3;
  }
  while (from < size && !rules.Stops[chars[from]]) ++from;
  return from;
}

// Whether text is not empty and accept takes each of its characters.
bool AllOf(std::string_view text, bool (*accept)(unsigned char)) {
  for (char c : text) {
    if (!accept(static_cast<unsigned char>(c))) return false;
  }
  return !text.empty();
}

// Whether what stands between a sign and the next ';' makes a reference:
// a name, or for '&' a '#' and a number, which the character-reference rules
// then read (they accept more forms than digits alone).
bool IsReferenceBody(char sign, std::string_view body) {
  if (sign == '&' && !body.empty() && body[0] == '#') {
    return body.find_first_of("&%<> \t\r\n") == std::string_view::npos;
  }
  return !body.empty() && isNameStartChar(static_cast<unsigned char>(body[0])) &&
         (body.size() == 1 || AllOf(body.substr(1), isNameChar));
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
const TValueRules ParameterEntityRules{"&%", EntityValueUnterminated, nullptr,
                                       TWhiteSpaceDrop::LineFeedAfterReturn};
const TValueRules WhiteSpaceRules{"", "", nullptr, TWhiteSpaceDrop::LineFeedAfterReturn};

bool NeedsNormalizing(std::string_view value, const TValueRules& rules) {
  return NextStop(value, 0, rules) != value.size();
}

// Runs of ordinary characters are copied in one piece.
bool NormalizeInto(std::string_view value, const TValueRules& rules, TReferenceHandler onReference,
                   std::string& result) {
  std::size_t stop = NextStop(value, 0, rules);
  if (stop == value.size()) return false;
  result.reserve(result.size() + value.size());
  std::size_t copied = 0;
  while (stop < value.size()) {
    result.append(value.data() + copied, stop - copied);
    const char c = value[stop];
    if (IsWhiteSpace(c)) {
      if (!Drops(rules.Drop, c, stop > 0 ? value[stop - 1] : '\0')) result += ' ';
    } else if (c == '<') {
      throw EXMLParserError(rules.LessThanMessage);
    } else {
      // A sign that begins no reference stands for itself; the references
      // after it are read as any others.
      const std::size_t end = value.find(';', stop + 1);
      if (end == std::string::npos) throw EXMLParserError(rules.UnterminatedMessage);
      const std::string_view body = value.substr(stop + 1, end - stop - 1);
      if (IsReferenceBody(c, body)) {
        onReference(TReferenceText{c, std::string(body)}, result);
        stop = end;
      } else {
        result += c;
      }
    }
    copied = stop + 1;
    stop = NextStop(value, copied, rules);
  }
  result.append(value.data() + copied, value.size() - copied);
  return true;
}

// The result replaces the value only when the whole pass succeeded.
void NormalizeValue(std::string& value, const TValueRules& rules, TReferenceHandler onReference) {
  std::string result;
  if (NormalizeInto(value, rules, onReference, result)) value.swap(result);
}

void RefuseUnparsedInCharacterData(const TCustomReference& ref) {
  if (ref.GetDestType() == rdUnparsedEntity) {
    throw EXMLParserError("Reference to an unparsed entity is not allowed in the character data.");
  }
}

void AppendExpansion(const std::string& text, std::string& result) {
  TNormalizationScope::Charge(text.size());
  result += text;
}

namespace {

bool DeclaresEntity(const TXMLDocument* document, const std::string& name) {
  const TDocumentType* documentType = document != nullptr ? document->getDocumentType() : nullptr;
  return documentType != nullptr && documentType->GetEntityDecl(name) != nullptr;
}

// The bytes of the character a reference stands for wherever it is used;
// 0 when it stands for no single character.
std::size_t SingleCharacter(const TReferenceText& reference, const TXMLDocument* document, char (&bytes)[4]) {
  if (reference.Sign != '&') return 0;
  const std::string& name = reference.Name;
  if (!name.empty() && name[0] == '#') return EncodeCharacterReference(name, document, bytes);
  if (!PredefinedEntityCharacter(name, bytes[0]) || DeclaresEntity(document, name)) return 0;
  return 1;
}

}  // namespace

bool AppendSingleCharacter(const TReferenceText& reference, TXMLDocument* document, bool whiteSpaceAsSpace,
                           std::string& result) {
  char bytes[4];
  const std::size_t count = SingleCharacter(reference, document, bytes);
  if (count == 0) return false;
  TNormalizationScope::Charge(count);
  if (whiteSpaceAsSpace && count == 1 && IsWhiteSpace(bytes[0])) {
    result += ' ';
  } else {
    result.append(bytes, count);
  }
  return true;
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
  UseReference(reference, document, [&](TCustomReference& ref) {
    const char destination = ref.GetDestType();
    if (destination == rdUnparsedEntity) {
      throw EXMLParserError("Reference to an unparsed entity is not allowed in the entity value.");
    }
    const bool kept = destination == rdInternalEntity || destination == rdExternalEntity ||
                      (keepsUndeclared && destination == rdUndeclared);
    if (kept) {
      result += reference.written();
    } else {
      AppendResolved(ref, reference, result);
    }
  });
}

}  // namespace XMLParser
