#include "XMLParser/validation/NormalizeRules.h"

#include <algorithm>
#include <cstring>

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dtd/CharacterReference.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/XMLParser.h"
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
    case TWhiteSpaceDrop::None:
    case TWhiteSpaceDrop::KeepAll:
      break;
  }
  return c == '\n' && previous == '\r';
}

// The position of the next character the rules do not copy as it stands, or
// the size of the value. Whole blocks of 16 are searched for candidates,
// the rest by the table, four characters per bound test.
std::size_t NextStop(std::string_view value, std::size_t from, const TValueRules& rules) {
  const char* const chars = value.data();
  const std::size_t size = value.size();
  if (size - from >= 16) {
    const char* const blocksEnd = chars + from + ((size - from) & ~std::size_t{15});
    const char* at = chars + from;
    while ((at = rules.Candidates.findFirst(at, blocksEnd)) != blocksEnd) {
      if (rules.Stops[static_cast<unsigned char>(*at)]) return static_cast<std::size_t>(at - chars);
      ++at;
    }
    from = static_cast<std::size_t>(at - chars);
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(chars);
  for (; from + 4 <= size; from += 4) {
    if (rules.Stops[bytes[from]]) return from;
    if (rules.Stops[bytes[from + 1]]) return from + 1;
    if (rules.Stops[bytes[from + 2]]) return from + 2;
    if (rules.Stops[bytes[from + 3]]) return from + 3;
  }
  while (from < size && !rules.Stops[bytes[from]]) ++from;
  return from;
}

// The characters that end what a character reference's number is read from.
constexpr std::array<bool, 256> MakeCharacterReferenceEnds() {
  std::array<bool, 256> ends{};
  for (const char c : {'&', '%', '<', '>', ' ', '\t', '\r', '\n'}) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}
constexpr std::array<bool, 256> CharacterReferenceEnds = MakeCharacterReferenceEnds();

// The first ';' after a sign, and whether what stands between them makes a
// reference: a name, or for '&' a '#' and a number, which the
// character-reference rules then read (they accept more forms than digits
// alone).
struct TReferenceEnd {
  std::size_t Semicolon;  // npos when none follows
  bool IsReference;
};

// What follows the sign at stop, read in one pass while it can make a
// reference; only past a character that cannot is the ';' searched for.
TReferenceEnd ReadReferenceEnd(std::string_view value, std::size_t stop) {
  const std::size_t start = stop + 1;
  std::size_t at = start;
  if (value[stop] == '&' && at < value.size() && value[at] == '#') {
    while (at < value.size() && value[at] != ';' &&
           !CharacterReferenceEnds[static_cast<unsigned char>(value[at])])
      ++at;
  } else if (at < value.size() && HasClass(value[at], CharClass::NameStart)) {
    ++at;
    while (at < value.size() && HasClass(value[at], CharClass::Name)) ++at;
  }
  if (at < value.size() && value[at] == ';') return {at, at > start};
  return {value.find(';', at), false};
}

const char* const AttributeUnterminated = "Illegal character in the attribute value '&&'.";
const char* const AttributeLessThan = "Illegal character in the attribute value '<'.";
const char* const EntityValueUnterminated = "Illegal character in the the entity value '&&' or '%'.";

}  // namespace

const TValueRules CharacterDataRules{"&", "Illegal character in the text value '&&'.", nullptr,
                                     TWhiteSpaceDrop::LineFeedAfterReturn};
const TValueRules PreservedCharacterDataRules{"&", "Illegal character in the text value '&&'.", nullptr,
                                              TWhiteSpaceDrop::None};
const TValueRules PreservedReplacementRules{"&", "Illegal character in the text value '&&'.", nullptr,
                                            TWhiteSpaceDrop::KeepAll};
const TValueRules CDataAttributeRules{"&", AttributeUnterminated, AttributeLessThan,
                                      TWhiteSpaceDrop::LineFeedAfterReturn};
const TValueRules TokenizedAttributeRules{"&", AttributeUnterminated, AttributeLessThan,
                                          TWhiteSpaceDrop::AfterWhiteSpace};
const TValueRules EntityValueRules{"&%", EntityValueUnterminated, nullptr, TWhiteSpaceDrop::AfterSpace};
const TValueRules ParameterEntityRules{"&%", EntityValueUnterminated, nullptr,
                                       TWhiteSpaceDrop::LineFeedAfterReturn};

bool NeedsNormalizing(std::string_view value, const TValueRules& rules) {
  return NextStop(value, 0, rules) != value.size();
}

std::size_t FirstStop(std::string_view value, const TValueRules& rules) { return NextStop(value, 0, rules); }

bool NormalizeInto(std::string_view value, const TValueRules& rules, TReferenceHandler onReference,
                   std::string& result, TSingleCharacterReader* singleCharacters) {
  const std::size_t stop = NextStop(value, 0, rules);
  if (stop == value.size()) return false;
  NormalizeFrom(value, stop, rules, onReference, result, singleCharacters);
  return true;
}

namespace {

// The normalization is written in place, into room for the rest of the
// value: every change but an expanded reference shortens the value, so that
// what is written never runs ahead of what is read, and each run of
// ordinary characters is copied as it is found. A short value is written on
// the stack and appended to result at once, which saves sizing result twice.
// What a reference stands for is appended to a string of its own and then
// copied into place, and the room grows at least twofold when it runs short:
// resizing result to the rest of the value at every reference would fill
// that rest again each time, at a cost quadratic in the adjacent references.
class TNormalizationWriter {
 public:
  TNormalizationWriter(std::string_view value, std::size_t from, std::string& result)
      : End(value.data() + value.size()), Result(result), InShort(value.size() <= sizeof Short) {
    if (InShort) {
      std::memcpy(Short, value.data(), from);
      At = Short + from;
    } else {
      // Sized once for the whole value, as growing twice would round the
      // capacity up.
      const std::size_t written = Result.size();
      Result.resize(written + value.size());
      At = Result.data() + written;
      std::memcpy(At, value.data(), from);
      At += from;
    }
  }
  char*& Out() { return At; }
  // An empty string for what the next reference stands for.
  std::string& Expansion() {
    Expanded.clear();
    return Expanded;
  }
  // Writes the expansion in place, with room after it for the rest of the
  // value, which starts at in.
  void PlaceExpansion(const char* in) {
    const std::size_t rest = static_cast<std::size_t>(End - in);
    if (InShort && static_cast<std::size_t>(Short + sizeof Short - At) < Expanded.size() + rest) {
      MoveToResult();
    }
    if (!InShort) {
      const std::size_t written = static_cast<std::size_t>(At - Result.data());
      const std::size_t needed = written + Expanded.size() + rest;
      if (needed > Result.size()) Result.resize(std::max(needed, 2 * Result.size()));
      At = Result.data() + written;
    }
    std::memcpy(At, Expanded.data(), Expanded.size());
    At += Expanded.size();
  }
  // Ends the writing: result holds what was written.
  void Finish() {
    if (InShort) {
      Result.append(Short, static_cast<std::size_t>(At - Short));
    } else {
      Result.resize(static_cast<std::size_t>(At - Result.data()));
    }
  }

 private:
  void MoveToResult() {
    Result.append(Short, static_cast<std::size_t>(At - Short));
    At = Result.data() + Result.size();
    InShort = false;
  }

  const char* End;
  std::string& Result;
  bool InShort;
  char* At = nullptr;
  std::string Expanded;
  char Short[256];
};

// The references read before the fault are charged first, as they would be
// one by one: an expansion beyond the limit is the error then.
[[noreturn]] void FailAfterFlush(TSingleCharacterReader* singleCharacters, const char* message) {
  if (singleCharacters != nullptr) singleCharacters->Flush();
  throw EXMLParserError(message);
}

// Copies the ordinary characters from in on; returns the next stop, or end.
const char* CopyRun(const char* in, const char* end, char*& out, const TValueRules& rules) {
  for (;;) {
    in = rules.Candidates.copyUntilFirst(in, end, out);
    if (in == end || rules.Stops[static_cast<unsigned char>(*in)]) return in;
    *out++ = *in++;  // a control character that is no stop
  }
}

}  // namespace

void NormalizeFrom(std::string_view value, std::size_t firstStop, const TValueRules& rules,
                   TReferenceHandler onReference, std::string& result,
                   TSingleCharacterReader* singleCharacters) {
  const char* const begin = value.data();
  const char* const end = begin + value.size();
  TNormalizationWriter writer(value, firstStop, result);
  char*& out = writer.Out();
  const char* in = begin + firstStop;
  while (in != end) {
    const char c = *in;
    if (const TReferenceInPlace read = singleCharacters != nullptr && c == '&'
                                           ? singleCharacters->ReadInPlace(in, end, out)
                                           : TReferenceInPlace{0, 0};
        read.Length != 0) {
      in += read.Length;
      out += read.Bytes;
    } else if (rules.Drop == TWhiteSpaceDrop::None && c == '\r') {
      // The only white space such rules stop at.
      if (in + 1 == end || in[1] != '\n') *out++ = '\n';
      ++in;
    } else if (IsWhiteSpace(c)) {
      if (!Drops(rules.Drop, c, in != begin ? in[-1] : '\0')) *out++ = ' ';
      ++in;
    } else if (c == '<') {
      FailAfterFlush(singleCharacters, rules.LessThanMessage);
    } else {
      // A sign that begins no reference stands for itself; the references
      // after it are read as any others.
      const std::size_t stop = static_cast<std::size_t>(in - begin);
      const TReferenceEnd referenceEnd = ReadReferenceEnd(value, stop);
      if (referenceEnd.Semicolon == std::string::npos)
        FailAfterFlush(singleCharacters, rules.UnterminatedMessage);
      if (referenceEnd.IsReference) {
        if (singleCharacters != nullptr) singleCharacters->Flush();
        onReference(TReferenceText{c, value.substr(stop + 1, referenceEnd.Semicolon - stop - 1)},
                    writer.Expansion());
        in = begin + referenceEnd.Semicolon + 1;
        writer.PlaceExpansion(in);
      } else {
        *out++ = c;
        ++in;
      }
    }
    in = CopyRun(in, end, out, rules);
  }
  writer.Finish();
  if (singleCharacters != nullptr) singleCharacters->FlushLast();
}

// The result replaces the value only when the whole pass succeeded.
void NormalizeValue(std::string& value, const TValueRules& rules, TReferenceHandler onReference,
                    TSingleCharacterReader* singleCharacters) {
  std::string result;
  if (NormalizeInto(value, rules, onReference, result, singleCharacters)) value.swap(result);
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

// The place of a predefined entity's character in TContentFacts::PredefinedDeclared.
std::size_t PredefinedSlot(char character) {
  switch (character) {
    case '&':
      return 0;
    case '\'':
      return 1;
    case '"':
      return 2;
    case '<':
      return 3;
    default:
      return 4;
  }
}

}  // namespace

TContentFacts& TSingleCharacterReader::Facts() {
  if (HeldFacts == nullptr) HeldFacts = &OwnFacts.emplace();
  return *HeldFacts;
}

bool TSingleCharacterReader::Declares(std::string_view predefinedName) {
  const TContentFacts& facts = Facts();
  const TDocumentType* documentType = facts.Document != nullptr ? facts.DocumentType
                                      : Document != nullptr     ? Document->getDocumentType()
                                                                : nullptr;
  return documentType != nullptr && documentType->GetGEntityDecl(std::string(predefinedName)) != nullptr;
}

std::size_t TSingleCharacterReader::Read(const TReferenceText& reference, char (&bytes)[4]) {
  if (reference.Sign != '&') return 0;
  const std::string_view name = reference.Name;
  if (!name.empty() && name[0] == '#') {
    if (!Encoder) Encoder.emplace(Document, Facts());
    return Encoder->Encode(name, bytes);
  }
  if (name.size() > 4 || !PredefinedEntityCharacter(name, bytes[0])) return 0;
  return Undeclared(PredefinedSlot(bytes[0]), name) ? 1 : 0;
}

// The declarations are looked up by name without regard to case, as the
// predefined names are recognised.
bool TSingleCharacterReader::Undeclared(std::size_t slot, std::string_view name) {
  unsigned char& declared = Facts().PredefinedDeclared[slot];
  if (declared == 0) declared = Declares(name) ? 2 : 1;
  return declared == 1;
}

// The predefined names as written in lower case, which other spellings
// (read by Read) are not; none of them stands for white space.
TReferenceInPlace TSingleCharacterReader::ReadInPlace(const char* at, const char* end, char* out) {
  const std::size_t left = static_cast<std::size_t>(end - at);
  if (left < 4) return {0, 0};
  const auto follows = [at, left](const char* rest, std::size_t size) {
    return left >= size + 2 && std::memcmp(at + 2, rest, size) == 0;
  };
  if (at[1] == '#') {
    if (!Encoder) Encoder.emplace(Document, Facts());
    const TReferenceInPlace read = Encoder->ReadInPlace(at, end, out);
    HeldCharge += read.Bytes;
    return read;
  }
  std::size_t size;  // of the name
  char character;
  switch (at[1]) {
    case 'l':
    case 'g':
      if (at[2] != 't' || at[3] != ';') return {0, 0};
      character = at[1] == 'l' ? '<' : '>';
      size = 2;
      break;
    case 'a':
      if (follows("mp;", 3)) {
        character = '&', size = 3;
      } else if (follows("pos;", 4)) {
        character = '\'', size = 4;
      } else {
        return {0, 0};
      }
      break;
    case 'q':
      if (!follows("uot;", 4)) return {0, 0};
      character = '"', size = 4;
      break;
    default:
      return {0, 0};
  }
  const std::size_t slot = PredefinedSlot(character);
  if (HeldFacts == nullptr || HeldFacts->PredefinedDeclared[slot] != 1) {
    if (!Undeclared(slot, std::string_view(at + 1, size))) return {0, 0};
  }
  *out = character;
  ++HeldCharge;
  return {size + 2, 1};
}

void TSingleCharacterReader::Flush() {
  if (HeldCharge == 0) return;
  Scope.Enter();
  TNormalizationScope::Charge(std::exchange(HeldCharge, 0));
}

bool TSingleCharacterReader::Append(const TReferenceText& reference, std::string& result) {
  char bytes[4];
  const std::size_t count = Read(reference, bytes);
  if (count == 0) {
    // A character reference the encoding cannot hold stays as written.
    if (reference.Sign != '&' || reference.Name.empty() || reference.Name[0] != '#') return false;
    result += reference.written();
    return true;
  }
  TNormalizationScope::Charge(count);
  result.append(bytes, count);
  return true;
}

namespace {
thread_local TDeferredUndeclared* CurrentDeferral = nullptr;
}  // namespace

TDeferredUndeclared::TDeferredUndeclared() : Outer(CurrentDeferral) { CurrentDeferral = this; }

TDeferredUndeclared::~TDeferredUndeclared() { Restore(); }

void TDeferredUndeclared::Restore() {
  if (!Active) return;
  Active = false;
  CurrentDeferral = Outer;
}

void TDeferredUndeclared::Release() {
  Restore();
  for (const TNote& note : Notes) Note(*note.Document, note.Name);
}

void TDeferredUndeclared::Note(TXMLDocument& document, const std::string& name) {
  if (CurrentDeferral != nullptr) {
    CurrentDeferral->Notes.push_back(TNote{&document, name});
    return;
  }
  document.KeptUndeclaredReferences = true;
  if (document.Parser != nullptr) document.Parser->NoteUndeclaredEntity(name);
}

void NoteIfUndeclared(const TCustomReference& ref) {
  if (ref.GetDestType() != rdUndeclared || dynamic_cast<const TGEntityReference*>(&ref) == nullptr) return;
  if (ref.OwnerDocument != nullptr) TDeferredUndeclared::Note(*ref.OwnerDocument, ref.Name);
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
