/*
 * Reads DTD text into documents and turns the declarations into short strings that tests can
 * compare. The text goes either straight to a TDTDParser, through ReadDTD, or through a whole
 * document parse, through ParseDocument, so the two routes can be compared. Describe walks the
 * content list and picks a format by node type, and Shape writes a content model as nested groups.
 * Both follow list order, so a change in declaration order changes the string.
 */
#include "DTDTestSupport.h"

#include <gtest/gtest.h>

#include "support/ParseText.h"

namespace XMLParserTest {

using namespace XMLParser;

std::unique_ptr<TXMLDocument> DocumentWithType() {
  auto document = std::make_unique<TXMLDocument>();
  // The type is built with a pointer to its document, so the document has to exist first.
  document->setDocumentType(new TDocumentType("r", document.get()));
  return document;
}

void ReadInto(TXMLDocument& document, const std::string& text) {
  TStringStream stream(text);
  // A new parser for each read, so no parser state carries over when several texts go into one
  // document.
  TDTDParser parser(nullptr);
  TXMLDocument* target = &document;
  parser.Parse(&stream, target);
}

void ReadFileInto(TXMLDocument& document, const std::string& fileName) {
  TDTDParser parser(nullptr);
  TXMLDocument* target = &document;
  parser.Parse(fileName, target);
}

std::unique_ptr<TXMLDocument> ReadDTD(const std::string& text) {
  // The document type is in place before the read. If parsing throws, the unique_ptr frees the
  // partly filled document.
  auto document = DocumentWithType();
  ReadInto(*document, text);
  return document;
}

std::unique_ptr<TXMLDocument> ParseDocument(const std::string& internalSubset) {
  TXMLParser parser(nullptr);
  // For example, <!ELEMENT r EMPTY> becomes <!DOCTYPE r [<!ELEMENT r EMPTY>]><r/>, whose empty
  // root matches the doctype name.
  return ParseOwned(parser, "<!DOCTYPE r [" + internalSubset + "]><r/>");
}

namespace {

// Groups are walked by recursion on their nesting only; siblings in a loop.
std::string GroupShape(const TContentModel& group) {
  std::string text = "(";
  for (const TXMLNode* child = group.Elements->getFirst(); child != nullptr; child = child->NextNode) {
    // Written before each particle except the first, so a group with one particle does not show
    // its delimiter.
    if (child != group.Elements->getFirst()) text += group.Delimiter;
    // A nested group carries its own brackets and code; any other particle is written as its name
    // and code.
    if (const auto* nested = dynamic_cast<const TContentModel*>(child)) {
      text += GroupShape(*nested);
    } else {
      // For particles NodeType holds the occurrence code, so a with code 41 becomes a41. A group's
      // own code follows its closing bracket in the same way.
      text += child->Name + std::to_string(child->NodeType);
    }
  }
  return text + ")" + std::to_string(group.NodeType);
}

}  // namespace

std::string Shape(const TContentModel* model) {
  // Keeps a declaration without a model apart from one with an empty group, which still prints its
  // type and brackets.
  if (model == nullptr) return "nil";
  return std::to_string(model->ContentType) + " " + GroupShape(*model);
}

std::string DeclaredShape(const TXMLDocument& document, const std::string& element) {
  // The document must have a document type, since the result is used unchecked. An unknown element
  // gives undeclared, which differs from the nil of a declared element without a model.
  const TElementDecl* decl = document.getDocumentType()->getElementDecl(element);
  if (decl == nullptr) return "undeclared";
  return Shape(decl->GetContentModel());
}

namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string DescribeAttList(const TAttListDecl& list) {
  std::string text = "ATTLIST " + list.Name;
  for (const TXMLNode* node = list.AttDefs->getFirst(); node != nullptr; node = node->NextNode) {
    // The cast is unchecked and relies on AttDefs holding nothing but attribute definitions.
    const auto& def = static_cast<const TAttDef&>(*node);
    text += " " + def.Name + "=" + std::to_string(def.AttType);
    // Without an enumeration the brackets are left out altogether. With values x and y, type 59,
    // default kind 63 and default x, attribute b gives b=59(x|y),63,'x'.
    if (def.Enumeration) {
      text += "(";
      for (const TXMLNode* value = def.Enumeration->Elements->getFirst(); value != nullptr;
           value = value->NextNode) {
        if (value != def.Enumeration->Elements->getFirst()) text += "|";
        text += value->Name;
      }
      text += ")";
    }
    text += "," + std::to_string(def.DefaultKind) + "," + Quoted(def.DefaultValue);
  }
  return text;
}

std::string DescribeEntity(const TCustomEntityDecl& entity) {
  // Both kinds of entity arrive under the same node type, so the class decides between general and
  // parameter.
  const auto* general = dynamic_cast<const TGEntityDecl*>(&entity);
  std::string text = "ENTITY " + entity.Name + (general != nullptr ? " general" : " parameter");
  // An internal entity shows its value and no literals; an external one shows its literals and not
  // its value.
  if (entity.IsInternal()) return text + " internal " + Quoted(entity.Value);
  text += " external s=" + Quoted(entity.SystemLiteral) + " p=" + Quoted(entity.PublicLiteral);
  if (general != nullptr && general->IsUnparsed()) text += " ndata=" + general->GetNotation();
  return text;
}

std::string DescribeEntry(const TXMLNode& node) {
  // The node type decides which class the unchecked casts below assume, so the two must agree.
  switch (node.NodeType) {
    case ELEMENT_DECL_NODE:
      return "ELEMENT " + node.Name + " " + Shape(static_cast<const TElementDecl&>(node).GetContentModel());
    case ATT_LIST_DECL_NODE:
      return DescribeAttList(static_cast<const TAttListDecl&>(node));
    case ENTITY_NODE:
      return DescribeEntity(static_cast<const TCustomEntityDecl&>(node));
    case NOTATION_NODE: {
      const auto& notation = static_cast<const TNotation&>(node);
      return "NOTATION " + node.Name + " s=" + Quoted(notation.SystemLiteral) +
             " p=" + Quoted(notation.PublicLiteral);
    }
    case COMMENT_NODE:
      return "COMMENT " + node.Value;
    case PROCESSING_INSTRUCTION_NODE:
      return "PI " + node.Name + " " + Quoted(node.Value);
    default:
      // An entry of another type still gets a line, with its number, so an unexpected node shows
      // up in the comparison.
      return "NODE " + std::to_string(node.NodeType) + " " + node.Name;
  }
}

}  // namespace

std::string Describe(const TXMLDocument& document) {
  std::string text;
  const TNodeList* list = document.getDocumentType()->GetContentList();
  for (const TXMLNode* node = list->getFirst(); node != nullptr; node = node->NextNode) {
    // The line break goes between entries, so there is none at the end and an empty list gives an
    // empty string.
    if (!text.empty()) text += "\n";
    text += DescribeEntry(*node);
  }
  return text;
}

EXMLParserError ReadError(const std::string& text) {
  try {
    // The document is dropped at once, as the exception is the result. Exceptions of other types
    // pass through to the test.
    ReadDTD(text);
  } catch (const EXMLParserError& e) {
    return e;
  }
  // Marks the test as failed but still returns an error with an empty message, so the caller's own
  // checks can run on.
  ADD_FAILURE() << "no EXMLParserError for: " << text;
  return EXMLParserError("");
}

}  // namespace XMLParserTest
