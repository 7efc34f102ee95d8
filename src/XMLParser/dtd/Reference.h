#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

class TPEntityDecl;

// An entity or character reference; decides once, at construction, what it
// points to (DestType), and fetches its text into Value on Retrieve.
class TCustomReference : public TXMLNode {
 public:
  // A parameter entity reference looks among the parameter entities, any
  // other among the general ones.
  TCustomReference(const std::string& name, TXMLDocument* document, bool parameter = false);

  char GetDestType() const { return DestType; }
  virtual bool Retrieve() = 0;

  char DestType = 0;
};

// A general entity reference "&name;".
class TGEntityReference : public TCustomReference {
 public:
  using TCustomReference::TCustomReference;

  bool Retrieve() override;
  // Parses Value as element content into a new document (freeing the one
  // document held).
  void ParseReference(TXMLDocument*& document);
  // "&name;" on a line of its own, like a text.
  void Write(TStream* stream, int level) override;
};

// A parameter entity reference "%name;".
class TPEntityReference : public TCustomReference {
 public:
  TPEntityReference(const std::string& name, TXMLDocument* document)
      : TCustomReference(name, document, true) {}

  // The replacement text, normalized as an entity value includes it.
  bool Retrieve() override;
  // The replacement text as it stands, for the DTD parser to read: the
  // references in it are the parser's to recognise where the grammar
  // allows them, and nothing in comments, processing instructions or
  // literals is touched. Charged to the expansion limit like any expansion.
  bool RetrieveText();
  // The same for the parameter entity name of document, without a reference
  // node: its declaration (nil when there is none) and its text in text.
  static const TPEntityDecl* ReplacementText(TXMLDocument* document, const std::string& name,
                                             std::string& text);
  void Normalize() override;
  void Write(TStream* stream, int level) override;
};

// A character reference "&#n;" or "&#xh;".
class TCharReference : public TCustomReference {
 public:
  using TCustomReference::TCustomReference;

  // False, with the reference unchanged, also for a character the
  // document's encoding cannot hold.
  bool Retrieve() override;
  // "&#n;" on a line of its own, like a text.
  void Write(TStream* stream, int level) override;

  // The code point the reference names ("#402" and "#x192" both 402), also
  // one the document's encoding cannot hold; raises EXMLParserError for a
  // name that names no XML character. (Retrieve shortens the name.)
  std::uint32_t CodePoint() const;
  // Values keep a character reference whose character the document's
  // encoding cannot hold as it is written ("&#402;" in an ISO-8859-1
  // document), and the writer writes it back unchanged. When such a kept
  // reference begins at value[at], its length, with its code point in
  // codePoint; else 0 (an ampersand of the text, or a reference to a
  // character the encoding holds, which a value never keeps).
  static std::size_t KeptReferenceAt(std::string_view value, std::size_t at, const TXMLDocument* document,
                                     std::uint32_t& codePoint);
};

}  // namespace XMLParser
