// Load, LoadString and Validate of documents held by their owners, and the
// document type factory.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "XMLParser/XMLParser.h"

using namespace XMLParser;

namespace {

// Checks that the loading calls return documents the caller owns, that malformed input throws
// while validity findings collect in the parser's Errors, and that Validate accepts a document by
// reference or by pointer. Validation runs either during a load, through ValidateDocument, or
// afterwards by calling Validate. The last tests build and edit document type nodes, where
// ownership passes between the test and the tree. kInvalid is well formed but breaks its own DTD:
// r must contain a, yet holds the undeclared b.
constexpr const char* kInvalid =
    "<!DOCTYPE r [<!ELEMENT r (a)><!ELEMENT a EMPTY>]>"
    "<r><b/></r>";

TEST(Loading, EveryFormReadsANewDocumentThatTheResultOwns) {
  const std::string text = "<r a='1'><i>x</i></r>";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream("doc.xml") << text;
  TXMLParser parser;
  std::istringstream input(text);
  TStringStream stream(text);
  // Declared after the parser, so the documents are destroyed before the parser their Parser field
  // points to.
  const std::unique_ptr<TXMLDocument> documents[] = {parser.Load("doc.xml"), parser.LoadString(text),
                                                     parser.Load(input), parser.Load(&stream)};
  for (const auto& document : documents) {
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getDocumentElement()->attributeAs("a", 0), 1);
    EXPECT_EQ(document->getDocumentElement()->child("i")->text(), "x");
    EXPECT_EQ(document->Parser, &parser);
  }
}

TEST(Loading, InputThatIsNotWellFormedRaisesAsParseDoes) {
  TXMLParser parser;
  try {
    static_cast<void>(parser.LoadString("<a>\n</b>"));
    ADD_FAILURE() << "no exception";
  } catch (const EXMLParserError& error) {
    EXPECT_EQ(error.Message, "Start-tag name does not match end-tag name");
    EXPECT_EQ(error.LineNumber, 2);
  }
  EXPECT_THROW(static_cast<void>(parser.Load("missing.xml")), Exception);
}

TEST(Loading, FindingsAreLeftInErrors) {
  TXMLParser parser;
  parser.ValidateDocument = true;
  const auto document = parser.LoadString(kInvalid);
  ASSERT_NE(document, nullptr);
  EXPECT_GT(parser.Errors->Count(), 0);
  parser.ValidateDocument = false;
  const auto valid = parser.LoadString("<!DOCTYPE r [<!ELEMENT r EMPTY>]><r/>");
  // The second load must not carry over findings from the first, even with validation switched
  // off.
  EXPECT_EQ(parser.Errors->Count(), 0);
}

TEST(Loading, ValidateTakesADocumentHoweverItIsHeld) {
  TXMLParser parser;
  const std::unique_ptr<const TXMLDocument> document = parser.LoadString(kInvalid);
  // The count is copied out because other, and its Errors with it, ends with the lambda.
  const int findings = [&] {
    TXMLParser other;
    EXPECT_FALSE(other.Validate(*document));
    return other.Errors->Count();
  }();
  EXPECT_GT(findings, 0);
  std::unique_ptr<TXMLDocument> changeable = parser.LoadString(kInvalid);
  EXPECT_FALSE(parser.Validate(changeable.get()));
  EXPECT_EQ(parser.Errors->Count(), findings);
  TXMLDocument* raw = changeable.get();
  // An lvalue pointer here, where get() above passed a temporary; both must be accepted.
  EXPECT_FALSE(parser.Validate(raw));  // the design's form still works
  EXPECT_FALSE(parser.Validate(nullptr));
}

TEST(Loading, TheOwnerArgumentIsOptional) {
  TXMLParser parser;
  EXPECT_EQ(parser.Owner(), nullptr);
}

TEST(DocumentTypes, TheFactoryMakesAnUnlinkedDocumentTypeWithoutReadingItsDTD) {
  TXMLDocument document;
  std::unique_ptr<TDocumentType> type(document.createDocumentType("r", "-//X//DTD R//EN", "missing.dtd"));
  EXPECT_EQ(type->getType(), DOCUMENT_TYPE_NODE);
  EXPECT_EQ(type->Name.str(), "r");
  EXPECT_EQ(type->PublicLiteral, "-//X//DTD R//EN");
  EXPECT_EQ(type->SystemLiteral, "missing.dtd");
  EXPECT_EQ(type->getParent(), nullptr);
  EXPECT_EQ(type->getOwnerDocument(), &document);
  EXPECT_EQ(type->GetContentList()->getFirst(), nullptr);
  // The document takes ownership, so the unique_ptr has to release the node or it would be deleted
  // twice.
  document.setDocumentType(type.release());
  document.setDocumentElement(document.createElement("r"));
  TStringStream out;
  document.Write(&out);
  EXPECT_NE(out.DataString().find("<!DOCTYPE r PUBLIC \"-//X//DTD R//EN\" \"missing.dtd\""),
            std::string::npos)
      << out.DataString();
  EXPECT_THROW(document.createDocumentType("1r"), EDOMException);
}

TEST(DocumentTypes, ReplaceDeclarationIsRepleaceDeclarationSpelledRight) {
  TXMLParser parser;
  auto document = parser.LoadString("<!DOCTYPE r [<!ELEMENT a EMPTY><!ELEMENT r EMPTY>]><r/>");
  TDocumentType* type = document->getDocumentType();
  TXMLNode* old = type->getElementDecl("a");
  auto* replacement = new TElementDecl("b", document.get());
  type->ReplaceDeclaration(old, replacement);
  // Replacing hands the old declaration back to the caller, while the tree now owns the
  // replacement.
  std::unique_ptr<TXMLNode> unlinked(old);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(type->getFirstNode(), replacement);
}

}  // namespace
