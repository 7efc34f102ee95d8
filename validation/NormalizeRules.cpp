#include "validation/NormalizeRules.h"

#include <cstring>

#include "dtd/DeclCodes.h"
#include "dtd/Reference.h"
#include "parser/XMLParserError.h"
#include "validation/NormalizeExpansion.h"

namespace XMLParser {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A CR LF pair counts once.
bool DropsLineFeedAfterReturn(char c, char previous) { return c == '\n' && previous == '\r'; }

bool DropsAfterWhiteSpace(char, char previous) { return IsWhiteSpace(previous); }

bool DropsAfterSpace(char c, char previous) {
  return c == '\n' ? previous == '\r' : previous == ' ';
}

const char* const AttributeUnterminated = "Illegal character in the attribute value '&&'.";
const char* const AttributeLessThan = "Illegal character in the attribute value '<'.";
const char* const EntityValueUnterminated = "Illegal character in the the entity value '&&' or '%'.";

}  // namespace

const TValueRules CharacterDataRules{"&", "Illegal character in the text value '&&'.", nullptr,
                                     DropsLineFeedAfterReturn};
const TValueRules CDataAttributeRules{"&", AttributeUnterminated, AttributeLessThan, DropsLineFeedAfterReturn};
const TValueRules TokenizedAttributeRules{"&", AttributeUnterminated, AttributeLessThan, DropsAfterWhiteSpace};
const TValueRules EntityValueRules{"&%", EntityValueUnterminated, nullptr, DropsAfterSpace};
const TValueRules ParameterEntityRules{"&%", EntityValueUnterminated, nullptr, DropsLineFeedAfterReturn};
const TValueRules WhiteSpaceRules{"", "", nullptr, DropsLineFeedAfterReturn};

std::string NormalizeValue(const std::string& value, const TValueRules& rules, const TReferenceHandler& onReference) {
  std::string result;
  result.reserve(value.size());
  std::size_t i = 0;
  while (i < value.size()) {
    const char c = value[i];
    const char previous = i > 0 ? value[i - 1] : '\0';
    if (IsWhiteSpace(c)) {
      if (!rules.DropsWhiteSpace(c, previous)) result += ' ';
    } else if (c != '\0' && std::strchr(rules.Signs, c) != nullptr) {
      const std::size_t end = value.find(';', i + 1);
      if (end == std::string::npos) throw EXMLParserError(rules.UnterminatedMessage);
      onReference(TReferenceText{c, value.substr(i + 1, end - i - 1)}, result);
      i = end;
    } else if (c == '<' && rules.LessThanMessage != nullptr) {
      throw EXMLParserError(rules.LessThanMessage);
    } else {
      result += c;
    }
    ++i;
  }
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
