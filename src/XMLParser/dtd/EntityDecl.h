#pragma once

#include <string>
#include <typeinfo>

#include "XMLParser/dtd/ExternalNode.h"

namespace XMLParser {

// An entity declaration; Value is the replacement text.
class TCustomEntityDecl : public TExternalNode {
 public:
  TCustomEntityDecl(const std::string& name, TXMLDocument* document);

  // Stores and normalizes the value; raises EXMLParserError for an external
  // entity.
  void SetValue(const std::string& value);
  void SetInternal(bool flag) { Internal = flag; }
  bool IsInternal() const { return Internal; }
  // Whether the entity has its text: an internal one always, an external
  // one unless Retrieve looked for its file and read none (a value set by
  // hand counts as its text).
  bool HasText() const { return Internal || !ExternalTextMissing(); }

  void Retrieve() override;
  void Write(TStream* stream, int level) override;
  void Validate() override;
  void Normalize() override;

  bool Internal;
};

// A general entity.
class TGEntityDecl : public TCustomEntityDecl {
 public:
  TGEntityDecl(const std::string& name, TXMLDocument* document);

  void SetUnparsed(bool flag) { Unparsed = flag; }
  bool IsUnparsed() const { return Unparsed; }
  // Raises EXMLParserError unless the entity is unparsed.
  void SetNotation(const std::string& name);
  std::string GetNotation() const { return Notation; }

  void Retrieve() override;
  void Validate() override;

  std::string Notation;
  bool Unparsed;
};

// A parameter entity. It has no notation and never becomes unparsed: an
// NDATA part written after its external identifier is not kept.
class TPEntityDecl : public TCustomEntityDecl {
 public:
  TPEntityDecl(const std::string& name, TXMLDocument* document);
};

// Whether node declares a parameter entity. The library's own classes are
// told by their type alone, general entities (the many) first; a cast
// answers for classes derived from them.
inline bool IsParameterEntity(const TXMLNode& node) {
  const std::type_info& type = typeid(node);
  if (type == typeid(TGEntityDecl)) return false;
  if (type == typeid(TPEntityDecl)) return true;
  return dynamic_cast<const TPEntityDecl*>(&node) != nullptr;
}

}  // namespace XMLParser
