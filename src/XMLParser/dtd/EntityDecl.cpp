// Entity and notation declarations: general and parameter entities with their
// values and external files, and notations.

#include "XMLParser/dtd/EntityDecl.h"

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/framework/Strings.h"
#include "XMLParser/lexer/TextStart.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/TextDeclaration.h"

namespace XMLParser {

TCustomEntityDecl::TCustomEntityDecl(const std::string& name, TXMLDocument* document)
    : TExternalNode(CheckedName{}, name, ENTITY_NODE, document), Internal(false) {}

void TCustomEntityDecl::SetValue(const std::string& value) {
  if (!Internal) throw EXMLParserError("Can not set a value of an external entity.");
  Value = value;
  Normalize();
}

// The file's lines joined without separators (line ends are dropped) or, where
// they separate tokens, by line feeds. The text is kept as read, not
// normalized, without the text declaration it may begin with.
void TCustomEntityDecl::Retrieve() {
  std::string fileName;
  std::string contents;
  if (!ReadExternalFile(fileName, contents)) return;
  TStringList lines;
  lines.SetText(contents);
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0 && KeepsLineEnds()) text += '\n';
    text += lines[i];
  }
  text.erase(0, CheckedTextStart(text, fileName));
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
