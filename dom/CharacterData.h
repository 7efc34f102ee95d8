#pragma once

#include <cstdint>
#include <string>

#include "dom/NodeTypes.h"
#include "dom/XMLNode.h"

namespace XMLParser {

// DOM operations for reading and editing the text of a node by offset
// (offsets and counts in bytes, offsets from 0).
class TCharacterData : public TXMLNode {
public:
  using TXMLNode::TXMLNode;

  virtual std::string data() const;
  virtual int length() const;
  virtual std::string substringData(int offset, int count) const;
  virtual void appendData(const std::string& s);
  virtual void insertData(int offset, const std::string& s);
  virtual void deleteData(int offset, int count);
  virtual void replaceData(int offset, int count, const std::string& s);
};

// Character data of an element.
class TXMLText : public TCharacterData {
public:
  TXMLText(const std::string& data, TXMLDocument* document);

  TXMLText* splitText(int offset);

  void Write(TStream* stream, int level) override;
  void Normalize() override;
  TXMLText* cloneNode() const override;

protected:
  TXMLText(const std::string& data, std::uint8_t type, TXMLDocument* document);
};

class TXMLComment : public TXMLText {
public:
  TXMLComment(const std::string& data, TXMLDocument* document);

  void Write(TStream* stream, int level) override;
  TXMLComment* cloneNode() const override;
};

class TXMLCData : public TXMLText {
public:
  TXMLCData(const std::string& data, TXMLDocument* document);

  void Write(TStream* stream, int level) override;
  TXMLCData* cloneNode() const override;
};

}  // namespace XMLParser
