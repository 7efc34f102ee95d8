#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"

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
  TXMLText(std::string&& data, TXMLDocument* document);

  // Keeps the text before offset and returns a new, unlinked text node with
  // the rest (EDOMException code 1 for an offset outside the text).
  TXMLText* splitText(int offset);

  void Write(TStream* stream, int level) override;
  void Normalize() override;
  // Sets the value to what Normalize makes of data, without taking a copy
  // of data first. When normalization raises, the value is data. With
  // preserveWhiteSpace only references are expanded and line ends read as
  // LF; every other white-space character stays.
  void SetNormalizedData(std::string_view data, bool preserveWhiteSpace = false);
  TXMLText* cloneNode() const override;

 protected:
  TXMLText(const std::string& data, std::uint8_t type, TXMLDocument* document);

 private:
  // Appends the normalization of data to result; false, with result as it
  // was, when data needs none.
  bool NormalizeData(std::string_view data, std::string& result, bool preserveWhiteSpace = false);
};

// A comment; its value is the text between "<!--" and "-->".
class TXMLComment : public TXMLText {
 public:
  TXMLComment(const std::string& data, TXMLDocument* document);

  void Write(TStream* stream, int level) override;
  TXMLComment* cloneNode() const override;
};

// A CDATA section; its value is the text between "<![CDATA[" and "]]>",
// which is neither normalized nor escaped.
class TXMLCData : public TXMLText {
 public:
  TXMLCData(const std::string& data, TXMLDocument* document);

  void Write(TStream* stream, int level) override;
  TXMLCData* cloneNode() const override;
};

}  // namespace XMLParser
