// Content models read into particle trees, from a string and inside
// a DTD.
#include <gtest/gtest.h>

#include <memory>

#include "DTDTestSupport.h"
#include "XMLParser/parser/ContentModelParser.h"

namespace {

using namespace XMLParserTest;
using XMLParser::TContentModel;

// Turns content-model text into particle trees and compares them in the compact notation that
// Shape prints. One table runs through two routes, the TContentModel constructor and an element
// declaration in a DTD, so both have to build the same tree. The error table uses the constructor
// alone. The remaining tests look at fields of the model, at the name length limit and at what the
// parser's string entry point does to the model pointer it is given.
struct ShapeCase {
  const char* Text;
  const char* Shape;
};

class ContentModelShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ContentModelShapeTest, FromText) {
  const TContentModel model{std::string(GetParam().Text)};
  EXPECT_EQ(Shape(&model), GetParam().Shape) << GetParam().Text;
}

TEST_P(ContentModelShapeTest, InsideADTD) {
  // Here the model ends at ">" instead of at the end of the string, so a change to how the last
  // token is read can break this route and leave the other intact.
  const auto document = ReadDTD(std::string("<!ELEMENT e ") + GetParam().Text + ">");
  EXPECT_EQ(DeclaredShape(*document, "e"), GetParam().Shape) << GetParam().Text;
}

// A shape is the content type, the children in parentheses and the occurrence number of the whole
// group. For "(a,(b|c)+,d?)" that is 48, then a41 with no mark, the inner group with 42 for "+",
// d40 for "?", and 41 for the unmarked outer group; "*" gives 43. The last expected string is
// split after \xFF because a hex escape takes in all hex digits that follow, so "41" would become
// part of it.
const ShapeCase ShapeCases[] = {
    {"EMPTY", "45 ()17"},
    {"empty", "45 ()17"},
    {"Empty", "45 ()17"},
    {"ANY", "46 ()17"},
    {"(#PCDATA)", "47 ()41"},
    {"(#PCDATA)*", "47 ()41"},
    {"( #pcdata | a | b )", "47 (a41|b41)41"},
    {"(#PCDATA|a|b)*", "47 (a41|b41)41"},
    {"(a|b|c)*", "48 (a41|b41|c41)43"},
    {"((a,b)|c)+", "48 ((a41,b41)41|c41)42"},
    {"(a,(b|c)+,d?)", "48 (a41,(b41|c41)42,d40)41"},
    {"(a?,b*,c+)", "48 (a40,b43,c42)41"},
    {"(a,a)", "48 (a41,a41)41"},
    {"()", "48 ()41"},
    {"(a,)", "48 (a41)41"},
    {"(,a)", "48 (a41)41"},
    {"(((a)))", "48 (((a41)41)41)41"},
    // "?" before ">" is still a mark.
    {"(x)?", "48 (x41)40"},
    {"(x?)", "48 (x40)41"},
    {"(\nx\n,\ny\n)\n*", "48 (x41,y41)43"},
    {"(EMPTY|ANY|PCDATA)", "48 (EMPTY41|ANY41|PCDATA41)41"},
    {"(a.b|_c:d-e|\xC0\xFF)",
     "48 (a.b41|_c:d-e41|\xC0\xFF"
     "41)41"},
};

INSTANTIATE_TEST_SUITE_P(Table, ContentModelShapeTest, testing::ValuesIn(ShapeCases));

// The fields of the model itself describe the outermost group, so the "+" after the parenthesis is
// found in NodeType and the separator in Delimiter.
TEST(ContentModelShapeTest, SeparatorsAreKept) {
  const TContentModel choice{std::string("(a|b)+")};
  EXPECT_EQ(choice.Delimiter, '|');
  EXPECT_EQ(choice.ContentType, XMLParser::ctCHILDREN);
  EXPECT_EQ(choice.NodeType, XMLParser::ocOneOrMore);
  const TContentModel sequence{std::string("(a,b)")};
  EXPECT_EQ(sequence.Delimiter, ',');
  const TContentModel mixed{std::string("(#PCDATA|a)*")};
  EXPECT_EQ(mixed.Delimiter, '|');
}

struct TextErrorCase {
  const char* Text;
  const char* Message;
};

class ContentModelErrorTest : public testing::TestWithParam<TextErrorCase> {};

TEST_P(ContentModelErrorTest, FromTextRaises) {
  try {
    // The constructor does the parsing, so the next statement is reached only when nothing was
    // raised. The failure is recorded there and the remaining checks are skipped.
    TContentModel model{std::string(GetParam().Text)};
    ADD_FAILURE() << "no exception for " << GetParam().Text;
  } catch (const XMLParser::EXMLParserError& e) {
    EXPECT_EQ(e.Message, GetParam().Message) << GetParam().Text;
    EXPECT_EQ(e.LineNumber, 1);
  }
}

// The first separator settles the one for its group: in "(a,b|c)" the comma is taken, so "|" is
// refused, and the other way round in the next row. Mixed content with names takes "*" but not
// "+". A "-" may stand inside a name but not begin one, hence the error for "-b". With no document
// to look in, %p; counts as undeclared.
const TextErrorCase TextErrorCases[] = {
    {"", "Unexpected end of file."},
    {"foo", "Illegal occurence of \"foo\""},
    {"EMPTY x", "Illegal occurence of \"x\""},
    {"(#PCDATA|a)+", "Illegal occurence of \"+\""},
    {"(a,b|c)", "Illegal occurence of \"|\""},
    {"(a|b,c)", "Illegal occurence of \",\""},
    {"(1a)", "Illegal occurence of \"1a\""},
    {"(a))", "Illegal occurence of \")\""},
    {"(a", "Unexpected end of file."},
    {"(#PCDATA|%p;)", "Can't retrieve parameter entity value. Entity \"p\" is not declared."},
    {"(a|#FIXED)", "Illegal occurence of \"#FIXED\""},
    {"(a -->", "Illegal occurence of \"-->\""},
    {"(a,-b)", "Illegal occurence of \"-b\""},
    {"(a,--)", "Illegal occurence of \"--\""},
};

INSTANTIATE_TEST_SUITE_P(Table, ContentModelErrorTest, testing::ValuesIn(TextErrorCases));

// A validity error, kept for validation; a name that differs in case only
// is another name.
TEST(ContentModelErrorTest, DuplicateInMixedContent) {
  TContentModel repeated{std::string("(#PCDATA|a|a)*")};
  // One entry is kept for each occurrence beyond the first, so a name given twice is listed once.
  EXPECT_EQ(repeated.RepeatedNames, std::vector<std::string>{"a"});
  TContentModel cased{std::string("(#PCDATA|a|A)*")};
  EXPECT_TRUE(cased.RepeatedNames.empty());
}

// The buffer steps back over at most one block when the token after "(" is
// read again.
TEST(ContentModelErrorTest, OverlongNameAfterParenthesis) {
  const std::string name(XMLParser::TInputBuffer::BlockData + 1, 'n');
  try {
    TContentModel model{"(" + name + ")"};
    ADD_FAILURE() << "no exception";
  } catch (const XMLParser::EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Name too long in a content model.");
  }
  // The two lengths pin the limit: a name of BlockData characters passes, one character more
  // raises.
  const std::string longest(XMLParser::TInputBuffer::BlockData, 'n');
  const TContentModel model{"(" + longest + ",b)"};
  EXPECT_EQ(Shape(&model), "48 (" + longest + "41,b41)41");
}

TEST(ContentModelParserTest, StringEntryPointReplacesTheModelHeld) {
  XMLParser::TContentModelParser parser(nullptr);
  TContentModel* model = new TContentModel(XMLParser::ctANY);
  // Parse takes the pointer by reference and changes it: the ANY model is replaced by the tree for
  // "(a)".
  parser.Parse("(a)", model);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(Shape(model), "48 (a41)41");
  std::unique_ptr<TContentModel> owned(model);
  EXPECT_THROW(parser.Parse("(a|", model), XMLParser::EXMLParserError);
  // The failed Parse has set model to null, and the test treats the earlier tree as already
  // disposed of. Releasing the pointer keeps owned from deleting it a second time.
  owned.release();
  EXPECT_EQ(model, nullptr);
}

// Leaves are read as names whatever texts the document held before.
TEST(ContentModelParserTest, LeafNamesEqualToEarlierTexts) {
  const auto document =
      ReadDTD("<!ENTITY b 'c'><!-- b --><?c 'b'?><!ELEMENT a (b|c)><!ATTLIST b c (b|c) 'b'>");
  // The general entity b has the value 'c', and b is also the text of a comment and a literal. The
  // leaf must still come out as b, neither replaced by the entity's value nor taken for another
  // kind of token.
  EXPECT_EQ(DeclaredShape(*document, "a"), "48 (b41|c41)41");
}

}  // namespace
