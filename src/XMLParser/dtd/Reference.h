#pragma once

#include <string>

#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// An entity or character reference; decides once, at construction, what it
// points to (DestType), and fetches its text into Value on Retrieve.
class TCustomReference : public TXMLNode {
 public:
  TCustomReference(const std::string& name, TXMLDocument* document);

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
  using TCustomReference::TCustomReference;

  bool Retrieve() override;
  void Normalize() override;
  void Write(TStream* stream, int level) override;
};

// A character reference "&#n;" or "&#xh;".
class TCharReference : public TCustomReference {
 public:
  using TCustomReference::TCustomReference;

  bool Retrieve() override;
  // "&#n;" on a line of its own, like a text.
  void Write(TStream* stream, int level) override;
};

}  // namespace XMLParser
