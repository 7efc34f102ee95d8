#include <istream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

// The document is made first, so that it is freed when the parse raises.
template <class Source>
std::unique_ptr<TXMLDocument> LoadInto(TXMLParser& parser, Source&& source) {
  auto document = std::make_unique<TXMLDocument>();
  TXMLDocument* parsed = document.get();
  parser.Parse(std::forward<Source>(source), parsed);
  return document;
}

}  // namespace

std::unique_ptr<TXMLDocument> TXMLParser::Load(const std::string& fileName) {
  return LoadInto(*this, fileName);
}

std::unique_ptr<TXMLDocument> TXMLParser::Load(TStream* stream) { return LoadInto(*this, stream); }

std::unique_ptr<TXMLDocument> TXMLParser::Load(std::istream& stream) {
  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  return LoadString(text);
}

std::unique_ptr<TXMLDocument> TXMLParser::LoadString(std::string_view text) {
  TPointerStream stream(text);
  return LoadInto(*this, static_cast<TStream*>(&stream));
}

// Validation binds the document to this parser and lends it the list of its
// ID attributes for the time it runs; the tree itself is only read.
bool TXMLParser::Validate(const TXMLDocument& doc) {
  TXMLDocument* document = const_cast<TXMLDocument*>(&doc);
  return Validate(document);
}

bool TXMLParser::Validate(TXMLDocument*&& doc) {
  TXMLDocument* document = doc;
  return Validate(document);
}

}  // namespace XMLParser
