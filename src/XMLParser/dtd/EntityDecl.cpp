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

// XML reads every CR LF pair and every lone CR as one LF.
std::string WithLineFeeds(const std::string& contents) {
  std::string text;
  text.reserve(contents.size());
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (contents[i] != '\r') {
      text += contents[i];
    } else if (i + 1 == contents.size() || contents[i + 1] != '\n') {
      text += '\n';
    }
  }
  return text;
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
