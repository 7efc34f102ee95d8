// The DTD parser inside whole documents: the internal subset, external DTD
// files and their errors.
#include <gtest/gtest.h>

#include "DTDTestSupport.h"
#include "support/TestFiles.h"

namespace {

using namespace XMLParserTest;

// Runs the DTD parser as part of whole documents and checks the declarations gathered, the order
// of internal and external ones, and the message, file and line of errors. ParseError parses text
// into a local document and returns a copy of the exception; if none comes, it records a failure
// and returns one with an empty message, so that its callers can still compare. Tests with
// external files write them first and then either parse a document that names them or read them
// directly into a document that already has a type.
XMLParser::EXMLParserError ParseError(const std::string& text) {
  XMLParser::TStringStream stream(text);
  XMLParser::TXMLParser parser(nullptr);
  XMLParser::TXMLDocument document;
  XMLParser::TXMLDocument* target = &document;
  try {
    parser.Parse(&stream, target);
  } catch (const XMLParser::EXMLParserError& e) {
    return e;
  }
  ADD_FAILURE() << "no EXMLParserError for: " << text;
  return XMLParser::EXMLParserError("");
}

TEST(DocumentsTest, InternalSubsetFillsTheDocumentType) {
  const auto document =
      ParseDocument("<!ELEMENT r (a|b)*><!ATTLIST r x CDATA #IMPLIED><!ENTITY e 'v'><!-- c --><?p 'd'?>");
  EXPECT_EQ(
      Describe(*document),
      "ELEMENT r 48 (a41|b41)43\nATTLIST r x=58,61,''\nENTITY e general internal 'v'\nCOMMENT c \nPI p 'd'");
  EXPECT_EQ(document->getDocumentType()->Name, "r");
  // A document element shows that parsing went on past the end of the internal subset.
  EXPECT_NE(document->getDocumentElement(), nullptr);
}

TEST(DocumentsTest, EmptyInternalSubset) {
  EXPECT_EQ(Describe(*ParseDocument("")), "");
  EXPECT_EQ(Describe(*ParseDocument("<!ENTITY % e ''>%e;")), "ENTITY e parameter internal ''");
}

// The line count runs on through the internal subset.
TEST(DocumentsTest, ErrorsInTheInternalSubsetCarryTheDocumentLine) {
  const auto error =
      ParseError("<?xml version='1.0'?>\n<!DOCTYPE r [\n<!ELEMENT a EMPTY>\n<!ELEMENT b (c|d,e)>\n]>\n<r/>");
  EXPECT_EQ(error.Message, "Illegal occurence of \",\"");
  EXPECT_EQ(error.LineNumber, 4);
  const auto after = ParseError("<!DOCTYPE r [\n<!ELEMENT a\n(b|c)>\n]>\n<r></s>");
  EXPECT_EQ(after.Message, "Start-tag name does not match end-tag name");
  EXPECT_EQ(after.LineNumber, 5);
}

TEST(DocumentsTest, SubsetStopsAtTextThatStartsNoDeclaration) {
  // In an internal subset such text is an error, because something other than the closing "]"
  // follows the declarations. An external DTD simply ends there.
  EXPECT_EQ(ParseError("<!DOCTYPE r [<!ELEMENT a EMPTY> stray]><r/>").Message,
            "Illegal occurence of \"stray\"");
}

// The internal subset is read first: where the first declaration wins, the
// internal one does, and what it declares is known in the external DTD.
TEST(DocumentsTest, InternalSubsetStandsBeforeTheExternalDTD) {
  const std::string dtd = TestFile("ext.dtd");
  // The file uses %switch; without declaring it. The reference works only if the subset has been
  // read by then, and its value IGNORE is why b is missing from the result.
  WriteFile(dtd,
            "<?xml version='1.0' encoding='UTF-8'?>\n<!ENTITY e 'external'>\n<!ELEMENT r ANY>\n"
            "<![%switch;[<!ELEMENT b EMPTY>]]>\n");
  XMLParser::TStringStream stream(
      "<!DOCTYPE r SYSTEM '" + dtd +
      "' [<!ENTITY e 'internal'><!ELEMENT a EMPTY><!ENTITY % switch 'IGNORE'>]><r/>");
  XMLParser::TXMLParser parser(nullptr);
  XMLParser::TXMLDocument* parsed = nullptr;
  parser.Parse(&stream, parsed);
  // Parse is given a null pointer and stores the document it creates there. The caller owns that
  // document, so the smart pointer can take it only after the call.
  const std::unique_ptr<XMLParser::TXMLDocument> owned(parsed);
  EXPECT_EQ(
      Describe(*parsed),
      "ENTITY e general internal 'internal'\nELEMENT a 45 ()17\nENTITY switch parameter internal 'IGNORE'\n"
      "ELEMENT r 46 ()17");
  EXPECT_FALSE(parsed->getStandalone());
}

TEST(DocumentsTest, ExternalDTDErrorsNameTheFileAndItsLine) {
  const std::string dtd = TestFile("broken.dtd");
  WriteFile(dtd, "<!ELEMENT a EMPTY>\n\n<!ATTLIST a x CDATA>\n");
  const auto document = DocumentWithType();
  try {
    ReadFileInto(*document, dtd);
    ADD_FAILURE() << "no exception";
  } catch (const XMLParser::EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Attribute defaults required or incorrect.");
    EXPECT_EQ(e.FileName, dtd);
    EXPECT_EQ(e.LineNumber, 3);
  }
  // What was read before the error stays.
  EXPECT_EQ(Describe(*document), "ELEMENT a 45 ()17\nATTLIST a x=58,0,''");

  const auto error = ParseError("<!DOCTYPE r\n\n\n\nSYSTEM '" + dtd + "'><r/>");
  EXPECT_EQ(error.Message, "Attribute defaults required or incorrect.");
  EXPECT_EQ(error.FileName, dtd);
  EXPECT_EQ(error.LineNumber, 3);
}

TEST(DocumentsTest, ExternalDTDEndsAtTextThatStartsNoDeclaration) {
  const std::string dtd = TestFile("trailing.dtd");
  WriteFile(dtd, "<!ELEMENT a EMPTY>\nsome text <!ELEMENT b EMPTY>");
  const auto document = DocumentWithType();
  ReadFileInto(*document, dtd);
  EXPECT_EQ(Describe(*document), "ELEMENT a 45 ()17");
}

TEST(DocumentsTest, MissingDTDFileRaisesTheFileError) {
  EXPECT_THROW(ReadFileInto(*DocumentWithType(), TestFile("missing.dtd")), XMLParser::Exception);
}

// An external entity's file is read when its system literal is, and only
// the first declaration of a name reads.
TEST(DocumentsTest, ExternalEntitiesAreReadOnceAtDeclaration) {
  const std::string first = TestFile("x.ent");
  const std::string second = TestFile("y.ent");
  WriteFile(first, "ab\ncd");
  WriteFile(second, "other");
  // The second declaration of e names a file with other content, so reading it would show in the
  // value. NDATA has no effect on the parameter entity p, whose file is therefore still read as
  // text.
  const auto document = ParseDocument("<!ENTITY e SYSTEM '" + first + "'><!ENTITY e SYSTEM '" + second +
                                      "'><!ENTITY % p SYSTEM '" + first + "' NDATA n>");
  const XMLParser::TDocumentType* documentType = document->getDocumentType();
  EXPECT_EQ(documentType->GetEntityDecl("e")->Value, "ab\ncd");
  EXPECT_EQ(documentType->GetEntityDecl("e")->SystemLiteral, first);
  // A parameter entity's text is DTD text: its line ends separate tokens.
  EXPECT_EQ(documentType->GetEntityDecl("p")->Value, "ab\ncd");
}

TEST(DocumentsTest, UnparsedEntityKeepsItsNotation) {
  const auto document =
      ParseDocument("<!NOTATION gif SYSTEM 'viewer'><!ENTITY i SYSTEM 'pic.gif' NDATA gif>");
  // GetNotation and IsUnparsed are reached through the general-entity class, hence the cast. It
  // gives null for another kind of declaration, and the assertion then ends the test before the
  // pointer is used.
  const auto* entity =
      dynamic_cast<const XMLParser::TGEntityDecl*>(document->getDocumentType()->GetEntityDecl("i"));
  ASSERT_NE(entity, nullptr);
  EXPECT_TRUE(entity->IsUnparsed());
  EXPECT_EQ(entity->GetNotation(), "gif");
  EXPECT_FALSE(entity->IsInternal());
}

}  // namespace
