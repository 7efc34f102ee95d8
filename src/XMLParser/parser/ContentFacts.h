#pragma once

#include <array>
#include <string>

namespace XMLParser {

class TDocumentType;
class TXMLDocument;

// What normalizing the values of a document's content looks up, held by the
// document's parser from the start of the document element to the end of
// the parse. Meanwhile the document type and its declarations, the
// document's encoding and the parse mode stay as they are, so each is looked
// up once per parse instead of once per value or reference.
struct TContentFacts {
  // The document whose content is being read; nil outside that time.
  const TXMLDocument* Document = nullptr;
  TDocumentType* DocumentType = nullptr;
  // Filled at first use. The encoding character references are written in,
  // empty for UTF-8.
  bool EncodingRead = false;
  std::string Encoding;
  // Which codes above 127 the encoding holds, as the character-reference
  // encoder classes them (0 before it has).
  unsigned char EncodingReach = 0;
  // Per predefined entity, by the character it stands for ('&', '\'', '"',
  // '<', '>'): 0 not yet looked up, 1 undeclared, 2 declared.
  std::array<unsigned char, 5> PredefinedDeclared{};
};

namespace detail {
// The facts of the innermost parse on this thread that holds any.
inline thread_local TContentFacts* HeldContentFacts = nullptr;
}  // namespace detail

// The facts held for the content of document, nil when its content is not
// being read on this thread.
inline TContentFacts* ContentFactsOf(const TXMLDocument* document) {
  TContentFacts* held = detail::HeldContentFacts;
  return held != nullptr && document != nullptr && held->Document == document ? held : nullptr;
}

// Held by a parse on its thread: the facts it fills at the start of the
// document element are found by ContentFactsOf until the parse ends, also
// when it fails; a parse run meanwhile (of an entity's content) holds its
// own, and the outer ones are found again when it ends.
class TContentFactsScope {
 public:
  explicit TContentFactsScope(TContentFacts& facts);
  ~TContentFactsScope();
  TContentFactsScope(const TContentFactsScope&) = delete;
  TContentFactsScope& operator=(const TContentFactsScope&) = delete;

  // Fills the facts of the scope's parse, at the start of the document
  // element (the document type is complete then), and holds them.
  static void Hold(TContentFacts& facts, const TXMLDocument* document, TDocumentType* documentType);

 private:
  TContentFacts& Facts;
  TContentFacts* Outer;
};

}  // namespace XMLParser
