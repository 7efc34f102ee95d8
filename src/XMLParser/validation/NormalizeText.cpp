// Normalization of character data: text nodes, whose references may bring in
// markup, and every other node whose value is character data.

#include <cstring>
#include <unordered_set>
#include <utility>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/validation/NormalizeExpansion.h"
#include "XMLParser/validation/NormalizeRules.h"

namespace XMLParser {

namespace {

bool HoldsMarkup(const std::string& value) {
  return value.find('<') != std::string::npos && value.find('>') != std::string::npos;
}

// Markup is recognised in a replacement text before the references in it: a
// "<" that a character reference or a predefined entity stands for is a
// character of the text. So the markup must stand in the declared value, or
// in that of a general entity it refers to; each entity is looked into once,
// and no deeper than entities can be expanded.
bool DeclaresMarkup(const TDocumentType& documentType, const std::string& name,
                    std::unordered_set<const TCustomEntityDecl*>& seen, int depth) {
  char character = 0;
  if (depth == 0 || PredefinedEntityCharacter(name, character)) return false;
  const TGEntityDecl* decl = documentType.GetGEntityDecl(name);
  if (decl == nullptr || decl->Unparsed || !seen.insert(decl).second) return false;
  const std::string& value = decl->Value;
  if (HoldsMarkup(value)) return true;
  for (std::size_t at = value.find('&'); at != std::string::npos; at = value.find('&', at + 1)) {
    const std::size_t end = value.find(';', at);
    if (end == std::string::npos) return false;
    if (DeclaresMarkup(documentType, value.substr(at + 1, end - at - 1), seen, depth - 1)) return true;
  }
  return false;
}

bool DeclaresMarkup(const TGEntityReference& ref) {
  const TDocumentType* documentType = ref.OwnerDocument ? ref.OwnerDocument->getDocumentType() : nullptr;
  std::unordered_set<const TCustomEntityDecl*> seen;
  return documentType != nullptr && DeclaresMarkup(*documentType, ref.Name, seen, MaxEntityNesting);
}

// The end of the CDATA section, comment or processing instruction that
// begins at the "<" at, npos when none begins there: no reference is read
// inside them.
std::size_t LiteralMarkupEnd(const std::string& value, std::size_t at) {
  for (const auto& [open, close] :
       {std::pair<const char*, const char*>{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}}) {
    if (value.compare(at, std::strlen(open), open) != 0) continue;
    const std::size_t end = value.find(close, at + std::strlen(open));
    return end == std::string::npos ? value.size() : end + std::strlen(close);
  }
  return std::string::npos;
}

// The value with each reference to a declared general entity (but a
// predefined one) outside CDATA sections, comments and processing
// instructions replaced by that entity's replacement text, treated alike,
// into result. Each entity substituted counts as expanded while its text is
// walked, which refuses cycles and charges the expansion limit.
void Substitute(const TXMLNode& node, const TDocumentType& documentType, const std::string& value,
                std::string& result) {
  std::size_t copied = 0;
  for (std::size_t at = value.find_first_of("&<"); at != std::string::npos;
       at = value.find_first_of("&<", at)) {
    if (value[at] == '<') {
      const std::size_t end = LiteralMarkupEnd(value, at);
      at = end == std::string::npos ? at + 1 : end;
      continue;
    }
    const std::size_t end = value.find(';', at);
    if (end == std::string::npos) break;
    const std::string name = value.substr(at + 1, end - at - 1);
    char character = 0;
    const TGEntityDecl* decl = name.empty() || name[0] == '#' || PredefinedEntityCharacter(name, character)
                                   ? nullptr
                                   : documentType.GetGEntityDecl(name);
    if (decl == nullptr || decl->Unparsed) {
      ++at;
      continue;
    }
    const TEntityScope scope(node, decl);
    result.append(value, copied, at - copied);
    Substitute(node, documentType, decl->Value, result);
    copied = at = end + 1;
  }
  result.append(value, copied, std::string::npos);
}

// The replacement text of the entity ref names (which holds markup) as its
// content is parsed from: with only the general entities in it replaced,
// so that the parse expands character references and predefined entities
// once ("&amp;amp;" gives "&amp;"), and reads no reference in a CDATA
// section.
std::string SubstitutedText(const TGEntityReference& ref) {
  const TDocumentType& documentType = *ref.OwnerDocument->getDocumentType();
  const TGEntityDecl* decl = documentType.GetGEntityDecl(ref.Name);
  const TEntityScope scope(ref, decl);
  std::string result;
  Substitute(ref, documentType, decl->Value, result);
  return result;
}

// Set while a text whose white space is preserved is normalized, so that
// the entity references in it are normalized by the same rules.
thread_local bool PreservingText = false;

class TPreservingScope {
 public:
  explicit TPreservingScope(bool preserving) : Outer(PreservingText) { PreservingText = preserving; }
  ~TPreservingScope() { PreservingText = Outer; }
  TPreservingScope(const TPreservingScope&) = delete;
  TPreservingScope& operator=(const TPreservingScope&) = delete;

 private:
  bool Outer;
};

// The document that parsed entity values are read into; freed at the end of
// the normalization, also when it fails.
struct TFragmentDocument {
  TXMLDocument* Document = nullptr;
  ~TFragmentDocument() { delete Document; }
};

}  // namespace

// As the base rules, except that an entity value holding markup is parsed as
// element content and copies of that content are appended to the element
// holding this text. A text without a parent element has nowhere to put
// them, so there the value is kept as text.
void TXMLText::Normalize() {
  std::string result;
  if (NormalizeData(Value, result)) Value.swap(result);
}

// A string made from data has just its size, where assigning to the value
// would round its capacity up.
void TXMLText::SetNormalizedData(std::string_view data, bool preserveWhiteSpace) {
  Value.clear();
  try {
    if (!NormalizeData(data, Value, preserveWhiteSpace)) Value = std::string(data);
  } catch (...) {
    Value = std::string(data);
    throw;
  }
}

// A value the rules leave as it is counts as input all the same.
bool TXMLText::NormalizeData(std::string_view data, std::string& normalized, bool preserveWhiteSpace) {
  const TValueRules& rules = preserveWhiteSpace ? PreservedCharacterDataRules : CharacterDataRules;
  const std::size_t firstStop = FirstStop(data, rules);
  if (firstStop == data.size()) {
    TNormalizationScope::CountInput(*this, data.size());
    return false;
  }
  TLazyNormalizationScope scope(*this, data.size());
  TSingleCharacterReader singleCharacters(OwnerDocument, scope);
  TFragmentDocument fragment;
  const TPreservingScope preserving(preserveWhiteSpace);
  NormalizeFrom(
      data, firstStop, rules,
      [&](const TReferenceText& reference, std::string& result) {
        scope.Enter();
        if (singleCharacters.Append(reference, result)) return;
        UseReference(reference, OwnerDocument, [&](TCustomReference& ref) {
          RefuseUnparsedInCharacterData(ref);
          TDeferredUndeclared deferred;
          const bool retrieved = ref.Retrieve();
          auto* general =
              retrieved && HoldsMarkup(ref.Value) ? dynamic_cast<TGEntityReference*>(&ref) : nullptr;
          if (general != nullptr && !DeclaresMarkup(*general)) general = nullptr;
          auto* parent = general != nullptr ? dynamic_cast<TXMLElement*>(ParentNode) : nullptr;
          if (parent != nullptr) {
            deferred.Drop();
            general->Value = SubstitutedText(*general);
            TNormalizationScope::Charge(general->Value.size());
            general->ParseReference(fragment.Document);
            if (TXMLElement* content = fragment.Document->getDocumentElement())
              parent->InsertElementContent(content);
            if (fragment.Document->KeptUndeclaredReferences && OwnerDocument != nullptr)
              OwnerDocument->KeptUndeclaredReferences = true;
            return;
          }
          deferred.Release();
          AppendRetrieved(ref, retrieved, reference, result);
        });
      },
      normalized, &singleCharacters);
  scope.Commit();
  return true;
}

// White space becomes spaces and references are expanded; an undeclared one
// stays as written.
void TXMLNode::Normalize() {
  TLazyNormalizationScope scope(*this, Value.size());
  TSingleCharacterReader singleCharacters(OwnerDocument, scope);
  NormalizeValue(
      Value, PreservingText ? PreservedReplacementRules : CharacterDataRules,
      [&](const TReferenceText& reference, std::string& result) {
        scope.Enter();
        if (singleCharacters.Append(reference, result)) return;
        UseReference(reference, OwnerDocument, [&](TCustomReference& ref) {
          RefuseUnparsedInCharacterData(ref);
          AppendResolved(ref, reference, result);
        });
      },
      &singleCharacters);
  scope.Commit();
}

}  // namespace XMLParser
