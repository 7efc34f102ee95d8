// Every syntax error of the DTD and content-model grammars, with its line.
#include <gtest/gtest.h>

#include "DTDTestSupport.h"
#include "XMLParser/parser/ContentModelParser.h"
#include "XMLParser/parser/DTDParser.h"

namespace {

using namespace XMLParserTest;

// Lists faulty DTD texts with the exact message and line that the reader must report, then checks
// limits and leftovers around errors. The table covers attribute lists, entities, notations,
// content models, comments, processing instructions and references. The tests after it cover the
// depth limit for groups, repeated names in mixed content, what a document still holds after a
// failed read, and the refusal of declarations when a document has no type to put them in.
struct ErrorCase {
  const char* DTD;
  const char* Message;
  int Line;
};

class DTDErrorsTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(DTDErrorsTest, RaisesWithMessageAndLine) {
  const XMLParser::EXMLParserError error = ReadError(GetParam().DTD);
  // Messages are compared character by character. Some end in a full stop after the quoted token
  // and some do not, so a change to their wording or punctuation in the parser shows up here.
  EXPECT_EQ(error.Message, GetParam().Message) << GetParam().DTD;
  EXPECT_EQ(error.LineNumber, GetParam().Line) << GetParam().DTD;
  // The text comes from a string, so there is no file to name; errors from a DTD file carry its
  // path.
  EXPECT_EQ(error.FileName, "");
}

// Lines count from 1, and an error is placed at the offending token: in "(b,\nc,\nd|e)" the "|"
// comes after two line feeds, hence 3. The malformed entity value is the one row that expects 0.
// In the last row the replacement text ends inside the declaration; reading goes on in the main
// input, which has nothing left to supply the ">".
const ErrorCase ErrorCases[] = {
    {"<!ATTLIST e a CDATA>", "Attribute defaults required or incorrect.", 1},
    {"<!ATTLIST e a CDATA %p;>", "Can't retrieve parameter entity value. Entity \"p\" is not declared.", 1},
    {"<!ATTLIST e a STRING #IMPLIED>", "Unknown attribute type: \"STRING\".", 1},
    {"<!ATTLIST e\na\n'x' #IMPLIED>", "Unknown attribute type: \"x\".", 3},
    {"<!ATTLIST e a (x|) #IMPLIED>", "Illegal occurence of \")\"", 1},
    {"<!ATTLIST e a NOTATION (1n) #IMPLIED>", "Illegal occurence of \"1n\"", 1},
    {"<!ATTLIST e a (x \")\" #IMPLIED>", "Illegal occurence of \")\"", 1},
    {"<!ATTLIST e a CDATA #IMPLIED", "Unexpected end of file.", 1},
    {"<!ENTITY e 123>", "Illegal occurence of \"123\".", 1},
    {"<!ENTITY e (x)>", "Illegal occurence of \"(\".", 1},
    {"<!ENTITY e\n\nFILE 'x'>", "Illegal occurence of \"FILE\".", 3},
    {"<!ENTITY e 'x' NDATA n>", "Illegal occurence of \"NDATA\"", 1},
    {"<!ENTITY e 'x'", "Unexpected end of file.", 1},
    {"<!ENTITY e 'x", "Unexpected end of file.", 1},
    {"<!ENTITY e SYSTEM 'x' NDATA>", "Illegal occurence of \">\"", 1},
    {"<!ENTITY e 'a&b'>", "Illegal character in the the entity value '&&' or '%'.", 0},
    {"<!NOTATION n SYSTEM>", "Illegal occurence of \">\"", 1},
    {"<!NOTATION n>", "Illegal occurence of \">\".", 1},
    {"<!NOTATION n SYSTEM 'x' 'y'>", "Illegal occurence of \"y\"", 1},
    {"<!ELEMENT a foo>", "Illegal occurence of \"foo\"", 1},
    {"<!ELEMENT a (#PCDATA|b)+>", "Illegal occurence of \"+\"", 1},
    {"<!ELEMENT a (b,c|d)>", "Illegal occurence of \"|\"", 1},
    {"<!ELEMENT a (1a)>", "Illegal occurence of \"1a\"", 1},
    {"<!ELEMENT a (#PCDATA|(b))*>", "Illegal occurence of \"(\"", 1},
    {"<!ELEMENT a (b,\nc,\nd|e)>", "Illegal occurence of \"|\"", 3},
    {"<!ELEMENT a (b", "Unexpected end of file.", 1},
    {"<!ELEMENT a (b 'c')>", "Illegal occurence of \"'\"", 1},
    {"<!ELEMENT a>", "Illegal occurence of \">\"", 1},
    {"<!ELEMENT 1a EMPTY>", "Illegal occurence of \"1a\"", 1},
    {"<!-- a -- b -->", "Comment contains wrong entry \"--\"", 1},
    {"<!-- a", "Comment does not have a matching end-tag.", 1},
    {"<!ELEMNT a EMPTY>", "Wrong declaration: \"<!\".", 1},
    {"<!ATTLIST e a CDATA #DEFAULT>", "Wrong declaration: \"#\".", 1},
    {"<!ATTLIST e a CDATA #FIX 'x'>", "Unsupported keyword: \"#FIX '\".", 1},
    {"<?xml version='1.0'?>", "Encoding declaration required", 1},
    {"<?xml version='2.0' encoding='x'?>", "Version declaration: version \"2.0\" is not supported.", 1},
    {"<?pi 'a' b", "Unexpected end of file.", 1},
    {"%undeclared;", "Can't retrieve parameter entity value. Entity \"undeclared\" is not declared.", 1},
    {"<!ENTITY % p '<!ELEMENT x ANY' >%p;", "Unexpected end of file.", 1},
};

INSTANTIATE_TEST_SUITE_P(Table, DTDErrorsTest, testing::ValuesIn(ErrorCases));

TEST(DTDErrorsTest, GroupsNestedTooDeeplyRaise) {
  const int depth = XMLParser::TContentModelParser::MaxGroupDepth;
  // Builds a model with the given number of parentheses around a single name; nested(2) gives
  // "<!ELEMENT e ((a))>".
  const auto nested = [](int levels) {
    return "<!ELEMENT e " + std::string(levels, '(') + "a" + std::string(levels, ')') + ">";
  };
  // The two calls test both sides of the limit: one level beyond it raises, the limit itself
  // passes. The depth follows the constant but the expected message spells out 1000, so changing
  // the constant may mean changing this text too.
  EXPECT_EQ(ReadError(nested(depth + 1)).Message, "Content model groups nested deeper than 1000 levels.");
  EXPECT_NO_THROW(ReadDTD(nested(depth)));
}

// A validity error, which validation reports; the model holds each name once.
TEST(DTDErrorsTest, DuplicateInMixedContentIsKeptForValidation) {
  const auto document = ReadDTD("<!ELEMENT a (#PCDATA|b|B|b|b)*>");
  const auto* decl = dynamic_cast<XMLParser::TElementDecl*>(
      document->getDocumentType()->GetContentList()->getRoot(XMLParser::ELEMENT_DECL_NODE));
  ASSERT_NE(decl, nullptr);
  // Of the four names the third and fourth repeat b, which gives two entries. B is not counted,
  // since names are compared here with their case.
  EXPECT_EQ(decl->ContentModel->RepeatedNames, (std::vector<std::string>{"b", "b"}));
  EXPECT_EQ(decl->ContentModel->Elements->length(), 1);
}

// What was declared before the error stays.
TEST(DTDErrorsTest, DeclarationsBeforeTheErrorStay) {
  // The document is created outside the call that throws, so it can still be examined afterwards.
  const auto document = DocumentWithType();
  EXPECT_THROW(ReadInto(*document, "<!ELEMENT a EMPTY><!ELEMENT b (c,d|e)>"), XMLParser::EXMLParserError);
  // The group of b keeps c and d, read before the refused "|". Its occurrence number is still 17
  // rather than 41, because the closing parenthesis was never reached.
  EXPECT_EQ(Describe(*document), "ELEMENT a 45 ()17\nELEMENT b 48 (c41,d41)17");
}

TEST(DTDErrorsTest, DocumentWithoutDocumentTypeIsRefused) {
  for (const char* dtd : {"<!ELEMENT a EMPTY>", "<!-- c -->", "<!ENTITY e 'v'>"}) {
    // A new document for each text, with no document type added, so every kind of declaration
    // meets the same refusal.
    XMLParser::TXMLDocument document;
    try {
      ReadInto(document, dtd);
      ADD_FAILURE() << "no exception for " << dtd;
    } catch (const XMLParser::EXMLParserError& e) {
      EXPECT_EQ(e.Message, "The document has no document type to hold the declarations.");
      EXPECT_EQ(e.LineNumber, 1);
    }
  }
  // Nothing to declare, nothing refused.
  XMLParser::TXMLDocument* none = nullptr;
  XMLParser::TStringStream empty("");
  XMLParser::TDTDParser parser(nullptr);
  // Even a null document pointer is accepted here, because empty text has no declaration that
  // would need one.
  EXPECT_NO_THROW(parser.Parse(&empty, none));
}

}  // namespace
