// Entity and notation declarations: general and parameter entities with their
// values and external files, and notations.

#include "XMLParser/dtd/EntityDecl.h"

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/lexer/TextStart.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/TextDeclaration.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

bool DecodesText(const TXMLNode& node) {
  const TXMLDocument* document = node.OwnerDocument;
  return document != nullptr && document->Parser != nullptr && document->Parser->DecodeText;
}

}  // namespace

TCustomEntityDecl::TCustomEntityDecl(const std::string& name, TXMLDocument* document)
    : TExternalNode(CheckedName{}, name, ENTITY_NODE, document), Internal(false) {}

void TCustomEntityDecl::SetValue(const std::string& value) {
  if (!Internal) throw EXMLParserError("Can not set a value of an external entity.");
  Value = value;
  Normalize();
}

namespace {

// XML reads every CR LF pair and every lone CR as one LF. Most files hold
// none, and are taken as they are.
std::string WithLineFeeds(std::string contents) {
  std::size_t at = contents.find('\r');
  if (at == std::string::npos) return contents;
  std::size_t out = at;
  for (; at < contents.size(); ++at) {
    if (contents[at] != '\r') {
      contents[out++] = contents[at];
    } else if (at + 1 == contents.size() || contents[at + 1] != '\n') {
      contents[out++] = '\n';
    }
  }
  contents.resize(out);
  return contents;
}

}  // namespace

// The file's text with its line ends, kept as read, not normalized, without
// the text declaration it may begin with.
void TCustomEntityDecl::Retrieve() {
  std::string fileName;
  std::string contents;
  if (!ReadExternalFile(fileName, contents)) return;
  std::string text = WithLineFeeds(DecodedFileText(std::move(contents), DecodesText(*this), fileName));
  text.erase(0, TextDeclarationLength(text, fileName));
  Value = text;
}

TGEntityDecl::TGEntityDecl(const std::string& name, TXMLDocument* document)
    : TCustomEntityDecl(name, document), Unparsed(false) {
  Internal = true;
}

void TGEntityDecl::SetNotation(const std::string& name) {
  if (!Unparsed) throw EXMLParserError("Can't set the notation value of a parsed entity.");
  Notation = name;
}

// An unparsed entity's file is not text to read.
void TGEntityDecl::Retrieve() {
  if (!Unparsed) TCustomEntityDecl::Retrieve();
}

TPEntityDecl::TPEntityDecl(const std::string& name, TXMLDocument* document)
    : TCustomEntityDecl(name, document) {
  Internal = true;
}

TNotation::TNotation(const std::string& name, TXMLDocument* document)
    : TExternalNode(CheckedName{}, name, NOTATION_NODE, document) {}

}  // namespace XMLParser
