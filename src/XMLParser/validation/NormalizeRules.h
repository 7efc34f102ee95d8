#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "XMLParser/dtd/CharacterReference.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/framework/ByteScan.h"
#include "XMLParser/parser/ContentFacts.h"
#include "XMLParser/validation/NormalizeExpansion.h"

namespace XMLParser {

class TSingleCharacterReader;
class TXMLDocument;

// A reference as it stands in a value: its sign ('&' or '%') and the text
// between the sign and the next ';', read in place in the value.
struct TReferenceText {
  char Sign;
  std::string_view Name;

  std::string written() const { return Sign + std::string(Name) + ';'; }
};

// Which white space vanishes; every other white space character (space,
// tab, CR, LF) becomes one space.
enum class TWhiteSpaceDrop : unsigned char {
  LineFeedAfterReturn,  // a CR LF pair counts once
  AfterWhiteSpace,      // runs of white space count once
  AfterSpace,           // LF after CR, anything else after a space
  // Nothing becomes a space: a CR LF pair and a lone CR are read as LF, and
  // tabs, LFs and spaces stay as they are.
  None,
  // Every character stays, a CR too (one a character reference gave).
  KeepAll,
};

// How one kind of value is normalized.
struct TValueRules {
  constexpr TValueRules(const char* signs, const char* unterminated, const char* lessThan,
                        TWhiteSpaceDrop drop)
      : Signs(signs),
        UnterminatedMessage(unterminated),
        LessThanMessage(lessThan),
        Drop(drop),
        Stops(MakeStops()),
        Candidates(MakeCandidates()) {}

  const char* Signs;                // the characters that start a reference
  const char* UnterminatedMessage;  // a sign that no ';' follows
  const char* LessThanMessage;      // nil when '<' is an ordinary character
  TWhiteSpaceDrop Drop;
  // The characters that are not copied as they stand (a value without any
  // is its own normalization).
  std::array<bool, 256> Stops;
  // The stops and every other control character, found 16 at a time; a
  // control character that is no stop is copied as it stands.
  TByteSet<true, 4> Candidates;

 private:
  constexpr std::array<bool, 256> MakeStops() const {
    std::array<bool, 256> stops{};
    const bool keepsWhiteSpace = Drop == TWhiteSpaceDrop::None || Drop == TWhiteSpaceDrop::KeepAll;
    stops['\r'] = Drop != TWhiteSpaceDrop::KeepAll;
    stops['\t'] = stops['\n'] = !keepsWhiteSpace;
    stops[' '] = Drop != TWhiteSpaceDrop::LineFeedAfterReturn && !keepsWhiteSpace;
    if (LessThanMessage != nullptr) stops['<'] = true;
    for (const char* sign = Signs; *sign != 0; ++sign) stops[static_cast<unsigned char>(*sign)] = true;
    return stops;
  }
  // The stops at or above the space; the unused places repeat a tab.
  constexpr std::array<char, 4> MakeCandidates() const {
    std::array<char, 4> bytes{'\t', '\t', '\t', '\t'};
    std::size_t used = 0;
    for (int c = ' '; c < 256; ++c) {
      if (Stops[static_cast<std::size_t>(c)]) bytes[used++] = static_cast<char>(c);
    }
    return bytes;
  }
};

// Text, comments, CDATA, references and the other nodes; also parameter
// entity replacement text, minus its signs and messages.
extern const TValueRules CharacterDataRules;
// Text whose white space is preserved, and the replacement text of the
// references in it, whose line ends were read already.
extern const TValueRules PreservedCharacterDataRules;
extern const TValueRules PreservedReplacementRules;
extern const TValueRules CDataAttributeRules;
extern const TValueRules TokenizedAttributeRules;
extern const TValueRules EntityValueRules;
extern const TValueRules ParameterEntityRules;

// What a normalization does with a reference: append what it stands for to
// result. A light reference to a callable that outlives the call it is
// passed to; empty for rules without signs.
class TReferenceHandler {
 public:
  TReferenceHandler() = default;
  TReferenceHandler(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TReferenceHandler>>>
  TReferenceHandler(F&& handler)
      : Target(const_cast<void*>(static_cast<const void*>(&handler))),
        Call(&Invoke<std::remove_reference_t<F>>) {}

  void operator()(const TReferenceText& reference, std::string& result) const {
    Call(Target, reference, result);
  }

 private:
  template <class F>
  static void Invoke(void* target, const TReferenceText& reference, std::string& result) {
    (*static_cast<F*>(target))(reference, result);
  }

  void* Target = nullptr;
  void (*Call)(void*, const TReferenceText&, std::string&) = nullptr;
};

// Whether the rules change anything in value.
bool NeedsNormalizing(std::string_view value, const TValueRules& rules);
// The position of the first character the rules do not copy as it stands,
// the size of the value when there is none.
std::size_t FirstStop(std::string_view value, const TValueRules& rules);
// One left-to-right pass over value that appends its normalization to
// result; false, with result as it was, when the rules change nothing.
bool NormalizeInto(std::string_view value, const TValueRules& rules, TReferenceHandler onReference,
                   std::string& result, TSingleCharacterReader* singleCharacters = nullptr);
// The same from the first stop on, which the caller has found (a position
// before the end). The references singleCharacters reads in place (when
// given) are not handed to onReference.
void NormalizeFrom(std::string_view value, std::size_t firstStop, const TValueRules& rules,
                   TReferenceHandler onReference, std::string& result,
                   TSingleCharacterReader* singleCharacters = nullptr);
// One left-to-right pass over value; each reference is handed to
// onReference, which appends what it stands for to result. A value that
// needs no change is returned as it is, without being copied.
void NormalizeValue(std::string& value, const TValueRules& rules, TReferenceHandler onReference,
                    TSingleCharacterReader* singleCharacters = nullptr);

// Hands use the reference object the text stands for, which lives for that
// call only: '%' makes a parameter entity reference, "&#" a character
// reference, any other '&' a general entity reference.
template <class Use>
void UseReference(const TReferenceText& reference, TXMLDocument* document, Use&& use) {
  const std::string name(reference.Name);
  if (reference.Sign == '%') {
    TPEntityReference ref(name, document);
    use(ref);
  } else if (!name.empty() && name[0] == '#') {
    TCharReference ref(name, document);
    use(ref);
  } else {
    TGEntityReference ref(name, document);
    use(ref);
  }
}
// Raises for a reference to an unparsed entity, which character data refuses.
void RefuseUnparsedInCharacterData(const TCustomReference& ref);

// Appends text produced by expansion, charging it to the expansion limit.
void AppendExpansion(const std::string& text, std::string& result);
// A character reference (CharacterReference.h, which raises for a bad one),
// or a reference to a predefined entity that no declaration names, stands
// for one character whatever it is used in. The reference objects would
// give the same, at a far higher cost. A reader serves the references of
// one value, normalized in scope, and looks up what they depend on (the
// document's encoding and parse mode, the declarations of predefined names)
// at most once.
class TSingleCharacterReader {
 public:
  TSingleCharacterReader(TXMLDocument* document, TLazyNormalizationScope& scope)
      : Document(document), Scope(scope), HeldFacts(ContentFactsOf(document)) {}
  TSingleCharacterReader(const TSingleCharacterReader&) = delete;
  TSingleCharacterReader& operator=(const TSingleCharacterReader&) = delete;
  // When the reference stands for one character, appends it as an
  // expansion of the reference and returns true; a character reference
  // the document's encoding cannot hold is appended as written.
  bool Append(const TReferenceText& reference, std::string& result);
  // The common forms of those references ("&lt;", "&#233;", "&#xE9;"), at
  // the '&': the character is written to out (room for four), and charged
  // to the expansion limit at the next Flush. Other forms are left unread.
  TReferenceInPlace ReadInPlace(const char* at, const char* end, char* out);
  // Charges what ReadInPlace wrote, before any other reference of the value
  // is read.
  void Flush();
  // The same at the end of the value.
  void FlushLast() {
    if (HeldCharge != 0) Scope.ChargeLast(std::exchange(HeldCharge, 0));
  }

 private:
  // The bytes of the character, 0 when the reference stands for none.
  std::size_t Read(const TReferenceText& reference, char (&bytes)[4]);
  bool Declares(std::string_view predefinedName);

  // The parser's facts while it reads the document's content, else the
  // reader's own, made at first use.
  TContentFacts& Facts();

  // Whether the predefined entity in the slot (PredefinedSlot) is declared by
  // no declaration of name.
  bool Undeclared(std::size_t slot, std::string_view name);

  TXMLDocument* Document;
  TLazyNormalizationScope& Scope;
  std::size_t HeldCharge = 0;
  TContentFacts* HeldFacts = nullptr;
  std::optional<TContentFacts> OwnFacts;
  std::optional<TCharacterReferenceEncoder> Encoder;
};
// A general entity reference that names no declared entity, which is kept
// as written: its document notes that it holds one (which validation then
// reports), and the parser reading it is told (NoteUndeclaredEntity).
void NoteIfUndeclared(const TCustomReference& ref);
// Holds back, while it lives on this thread, what NoteIfUndeclared is told
// while a reference's value is retrieved, until it is known whether the
// value is read as text (Release notes them) or parsed as content (they are
// dropped: the parse meets those that are references there, and none in a
// CDATA section).
class TDeferredUndeclared {
 public:
  TDeferredUndeclared();
  ~TDeferredUndeclared();
  TDeferredUndeclared(const TDeferredUndeclared&) = delete;
  TDeferredUndeclared& operator=(const TDeferredUndeclared&) = delete;
  void Release();
  void Drop() { Restore(); }

 private:
  friend void NoteIfUndeclared(const TCustomReference& ref);
  struct TNote {
    TXMLDocument* Document;
    std::string Name;
  };
  void Restore();
  static void Note(TXMLDocument& document, const std::string& name);

  TDeferredUndeclared* Outer;
  bool Active = true;
  std::vector<TNote> Notes;
};
// Appends the value of ref, already retrieved, or the reference as written
// when it did not resolve. Inline, as it runs once per reference.
inline void AppendRetrieved(const TCustomReference& ref, bool retrieved, const TReferenceText& reference,
                            std::string& result) {
  if (retrieved) {
    AppendExpansion(ref.Value, result);
  } else {
    NoteIfUndeclared(ref);
    result += reference.written();
  }
}
// Retrieves ref and appends its value, or the reference as written when it
// does not resolve.
inline void AppendResolved(TCustomReference& ref, const TReferenceText& reference, std::string& result) {
  AppendRetrieved(ref, ref.Retrieve(), reference, result);
}
// The entity-value treatment of a reference (entity values and parameter
// entity replacement text): general entities stay references, and so do
// undeclared names when keepsUndeclared.
void ExpandInEntityValue(const TReferenceText& reference, TXMLDocument* document, bool keepsUndeclared,
                         std::string& result);

}  // namespace XMLParser
