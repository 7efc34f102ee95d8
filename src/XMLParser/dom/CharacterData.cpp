/*
 * Edits node text by byte offset and builds the text, comment and CDATA nodes that share these
 * edits. Every edit works directly on Value and normalizes nothing, so added text stays as given.
 * Offsets are checked before anything changes, so a refused call leaves the text as it was.
 */
#include "XMLParser/dom/CharacterData.h"

#include <utility>

#include "XMLParser/dom/DOMException.h"

namespace XMLParser {

namespace {

// Offset rule of reading and deleting: the offset must name a character.
bool namesCharacter(int offset, int count, int length) {
  // Only the start is checked against the length. A count past the end is cut short by substr and
  // erase: offset 3, count 10 on five bytes covers the last two. Empty text has no valid offset.
  return offset >= 0 && offset < length && count >= 0;
}

std::size_t toSize(int offset) { return static_cast<std::size_t>(offset); }

// A copy of a text-like node: same class, name, type code, document and text.
template <class T>
T* copyOf(const T& source) {
  // The constructor sets the class's own type code, so the name and code are copied afterwards in
  // case the source's were changed.
  auto* copy = new T(source.Value, source.OwnerDocument);
  copy->Name = source.Name;
  copy->NodeType = source.NodeType;
  return copy;
}

}  // namespace

std::string TCharacterData::data() const { return Value; }

int TCharacterData::length() const { return static_cast<int>(Value.size()); }

std::string TCharacterData::substringData(int offset, int count) const {
  if (!namesCharacter(offset, count, length())) {
    throw EDOMException(INDEX_SIZE_ERR, "TCharacterData.substring: invalid offset/count values");
  }
  return Value.substr(toSize(offset), toSize(count));
}

void TCharacterData::appendData(const std::string& s) { Value += s; }

void TCharacterData::insertData(int offset, const std::string& s) {
  // An offset equal to the length is allowed here and appends.
  if (offset < 0 || offset > length()) {
    throw EDOMException(INDEX_SIZE_ERR, "TCharacterData.insertData: invalid offset value");
  }
  Value.insert(toSize(offset), s);
}

void TCharacterData::deleteData(int offset, int count) {
  if (!namesCharacter(offset, count, length())) {
    throw EDOMException(INDEX_SIZE_ERR, "TCharacterData.deleteData: invalid offset/count values");
  }
  Value.erase(toSize(offset), toSize(count));
}

void TCharacterData::replaceData(int offset, int count, const std::string& s) {
  // Deleting first also checks the range, and the offset it accepts is still within the shortened
  // text. Replacing 3 bytes at 2 of "abcdef" with "X" gives "abXf".
  deleteData(offset, count);
  insertData(offset, s);
}

TXMLText::TXMLText(const std::string& data, TXMLDocument* document) : TXMLText(data, TEXT_NODE, document) {}

TXMLText::TXMLText(std::string&& data, TXMLDocument* document) : TCharacterData(TEXT_NODE, document) {
  Value = std::move(data);
}

TXMLText::TXMLText(const std::string& data, std::uint8_t type, TXMLDocument* document)
    : TCharacterData(type, document) {
  Value = data;
}

TXMLText* TXMLText::splitText(int offset) {
  if (offset < 0 || offset > length()) {
    throw EDOMException(INDEX_SIZE_ERR, "TXMLText.splitText: invalid offset value");
  }
  // The rest is copied out before Value is cut: "Hello" split at 2 leaves "He" and returns "llo".
  // An offset at the end returns an empty node.
  auto* rest = new TXMLText(Value.substr(toSize(offset)), OwnerDocument);
  Value.resize(toSize(offset));
  return rest;
}

TXMLText* TXMLText::cloneNode() const { return copyOf(*this); }

TXMLComment::TXMLComment(const std::string& data, TXMLDocument* document)
    : TXMLText(data, COMMENT_NODE, document) {}

TXMLComment* TXMLComment::cloneNode() const { return copyOf(*this); }

TXMLCData::TXMLCData(const std::string& data, TXMLDocument* document)
    : TXMLText(data, CDATA_SECTION_NODE, document) {}

TXMLCData* TXMLCData::cloneNode() const { return copyOf(*this); }

}  // namespace XMLParser
