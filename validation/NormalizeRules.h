#pragma once

#include <functional>
#include <memory>
#include <string>

namespace XMLParser {

class TCustomReference;
class TXMLDocument;

// A reference as it stands in a value: its sign ('&' or '%') and the text
// between the sign and the next ';'.
struct TReferenceText {
  char Sign;
  std::string Name;

  std::string written() const { return Sign + Name + ';'; }
};

// How one kind of value is normalized. Every white space character (space,
// tab, CR, LF) becomes one space unless DropsWhiteSpace says it vanishes.
struct TValueRules {
  const char* Signs;                // the characters that start a reference
  const char* UnterminatedMessage;  // a sign that no ';' follows
  const char* LessThanMessage;      // nil when '<' is an ordinary character
  bool (*DropsWhiteSpace)(char c, char previous);  // previous: 0 at the start
};

// Text, comments, CDATA, references and the other nodes; also parameter
// entity replacement text, minus its signs and messages.
extern const TValueRules CharacterDataRules;
extern const TValueRules CDataAttributeRules;
extern const TValueRules TokenizedAttributeRules;
extern const TValueRules EntityValueRules;
extern const TValueRules ParameterEntityRules;
// White space only: no references are read.
extern const TValueRules WhiteSpaceRules;

using TReferenceHandler = std::function<void(const TReferenceText& reference, std::string& result)>;

// One left-to-right pass over value; each reference is handed to
// onReference, which appends what it stands for to result.
std::string NormalizeValue(const std::string& value, const TValueRules& rules, const TReferenceHandler& onReference);

// '%' makes a parameter entity reference, "&#" a character reference, any
// other '&' a general entity reference.
std::unique_ptr<TCustomReference> MakeReference(const TReferenceText& reference, TXMLDocument* document);
// The same, refusing references to unparsed entities as character data does.
std::unique_ptr<TCustomReference> MakeCharacterDataReference(const TReferenceText& reference, TXMLDocument* document);

// Appends text produced by expansion, charging it to the expansion limit.
void AppendExpansion(const std::string& text, std::string& result);
// Retrieves ref and appends its value, or the reference as written when it
// does not resolve.
void AppendResolved(TCustomReference& ref, const TReferenceText& reference, std::string& result);
// The entity-value treatment of a reference (entity values and parameter
// entity replacement text): general entities stay references, and so do
// undeclared names when keepsUndeclared.
void ExpandInEntityValue(const TReferenceText& reference, TXMLDocument* document, bool keepsUndeclared,
                         std::string& result);

}  // namespace XMLParser
