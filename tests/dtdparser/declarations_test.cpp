// DTD text turns into the declarations of the document type, in order.
#include <gtest/gtest.h>

#include "DTDTestSupport.h"

namespace {

using namespace XMLParserTest;

// Reads external DTD text into a fresh document and compares the description of its document type,
// one line per declaration, with the expected text. The table covers the declaration kinds,
// duplicates, letter case and the points where reading stops. The tests after it check what the
// table leaves out: the links from a declaration to its parent and owner, the effect of system
// literals on the standalone flag, and the normalized value of an entity.
struct DeclarationCase {
  const char* DTD;
  const char* Declarations;
};

class DeclarationsTest : public testing::TestWithParam<DeclarationCase> {};

TEST_P(DeclarationsTest, ReadsTheDeclarations) {
  EXPECT_EQ(Describe(*ReadDTD(GetParam().DTD)), GetParam().Declarations) << GetParam().DTD;
}

// An attribute prints as type, default kind and default value: "a CDATA #IMPLIED" gives a=58,61,''
// and a plain default such as 'x' gives 63. Enumerated values may begin with a digit, as 2z does,
// whereas notation names may not. Element and attribute names match in any letter case, so the
// list for E is merged into that of e: b is added and A is dropped as a second a. Entity names are
// case-sensitive, so b and B both stay. In comment text, runs of blanks shrink to one and leading
// blanks go, which turns " a  b " into "a b ".
const DeclarationCase DeclarationCases[] = {
    {"", ""},
    {"<!ELEMENT a EMPTY><!ELEMENT b ANY>", "ELEMENT a 45 ()17\nELEMENT b 46 ()17"},
    {"<!ELEMENT a (#PCDATA|b|c)*>", "ELEMENT a 47 (b41|c41)41"},
    {"<!ELEMENT a (x,(y|z)+,w?)>", "ELEMENT a 48 (x41,(y41|z41)42,w40)41"},
    // Duplicate element declarations and notations stay, in order.
    {"<!ELEMENT a EMPTY><!ELEMENT a ANY>", "ELEMENT a 45 ()17\nELEMENT a 46 ()17"},
    {"<!NOTATION n SYSTEM 'x'><!NOTATION n PUBLIC 'p' 's'><!NOTATION m PUBLIC 'q'>",
     "NOTATION n s='x' p=''\nNOTATION n s='s' p='p'\nNOTATION m s='' p='q'"},
    {"<!ATTLIST e a CDATA #IMPLIED b ID #REQUIRED c (x|y.1|2z) 'x' d NOTATION (n|m) #FIXED 'n'>",
     "ATTLIST e a=58,61,'' b=50,60,'' c=59(x|y.1|2z),63,'x' d=57(n|m),62,'n'"},
    {"<!ATTLIST e a IDREF #IMPLIED b IDREFS #IMPLIED c ENTITY #IMPLIED d ENTITIES #IMPLIED"
     " f NMTOKEN #IMPLIED g NMTOKENS #IMPLIED>",
     "ATTLIST e a=51,61,'' b=52,61,'' c=53,61,'' d=54,61,'' f=55,61,'' g=56,61,''"},
    // Keywords in any letter case.
    {"<!attlist e a cdata #implied b notation (n) #fixed 'n'><!element f empty>",
     "ATTLIST e a=58,61,'' b=57(n),62,'n'\nELEMENT f 45 ()17"},
    {"<!ATTLIST e>", "ATTLIST e"},
    // One attribute-list declaration per element; the first definition wins.
    {"<!ATTLIST e a CDATA #IMPLIED><!ATTLIST E b CDATA 'v' A (p|q) 'p'>", "ATTLIST e a=58,61,'' b=58,63,'v'"},
    {"<!ATTLIST e a (x|y) 'x' a (p|q) 'p'>", "ATTLIST e a=59(x|y),63,'x'"},
    // A later definition of a taken name is not even type-checked.
    {"<!ATTLIST e a CDATA #IMPLIED a STRING #IMPLIED>", "ATTLIST e a=58,61,''"},
    {"<!ENTITY e 'a'><!ENTITY e 'b'>", "ENTITY e general internal 'a'"},
    {"<!ENTITY % p 'x'><!ENTITY p 'y'>", "ENTITY p parameter internal 'x'\nENTITY p general internal 'y'"},
    {"<!ENTITY % p 'x'><!ENTITY % p 'y'>", "ENTITY p parameter internal 'x'"},
    {"<!ENTITY % b 'x'><!ENTITY % B 'y'>",
     "ENTITY b parameter internal 'x'\nENTITY B parameter internal 'y'"},
    {"<!ENTITY e SYSTEM 'missing.ent'>", "ENTITY e general external s='missing.ent' p=''"},
    {"<!ENTITY e PUBLIC 'pub' 'sys'>", "ENTITY e general external s='sys' p='pub'"},
    {"<!ENTITY i SYSTEM 'pic.gif' NDATA gif>", "ENTITY i general external s='pic.gif' p='' ndata=gif"},
    {"<!ENTITY i SYSTEM 'pic.gif' ndata gif>", "ENTITY i general external s='pic.gif' p='' ndata=gif"},
    // NDATA on a parameter entity is read and dropped.
    {"<!ENTITY % i SYSTEM 'pic.gif' NDATA gif>", "ENTITY i parameter external s='pic.gif' p=''"},
    {"<!-- a  b --><?target 'data'?><?other?>", "COMMENT a b \nPI target 'data'\nPI other ''"},
    {"<?xml version='1.0' encoding='UTF-8'?><!ELEMENT a EMPTY>", "ELEMENT a 45 ()17"},
    {"<?xml encoding='UTF-8'?><!ELEMENT a EMPTY>", "ELEMENT a 45 ()17"},
    // Reading stops, without an error, at text that starts no declaration.
    {"<!ELEMENT a EMPTY> stray <!ELEMENT b EMPTY>", "ELEMENT a 45 ()17"},
    {"<!ELEMENT a EMPTY>]]><!ELEMENT b EMPTY>", "ELEMENT a 45 ()17"},
    {"<!ELEMENT\na\n(b\n|\nc)*\n>", "ELEMENT a 48 (b41|c41)43"},
};

INSTANTIATE_TEST_SUITE_P(Table, DeclarationsTest, testing::ValuesIn(DeclarationCases));

TEST(DeclarationsTest, DeclarationsBelongToTheDocumentType) {
  const auto document = ReadDTD("<!ELEMENT a EMPTY><!ENTITY e 'v'>");
  const XMLParser::TDocumentType* documentType = document->getDocumentType();
  // The declaration was written as a and is looked up as A, so this also checks that the lookup
  // ignores case. The pointers belong to the document and are valid only while it lives.
  const XMLParser::TElementDecl* decl = documentType->getElementDecl("A");
  ASSERT_NE(decl, nullptr);
  EXPECT_EQ(decl->ParentNode, documentType);
  EXPECT_EQ(decl->OwnerDocument, document.get());
  EXPECT_EQ(documentType->GetEntityDecl("e")->ParentNode, documentType);
}

TEST(DeclarationsTest, SystemLiteralClearsStandalone) {
  // Each call starts from a new document with the flag set to true, so a false result can come
  // only from the text just read.
  const auto standaloneAfter = [](const char* dtd) {
    const auto document = DocumentWithType();
    document->setStandalone(true);
    ReadInto(*document, dtd);
    return document->getStandalone();
  };
  // A system literal clears the flag in an entity or a notation, and also when it follows a public
  // one. A notation with just a public literal, or an internal entity, leaves the flag alone.
  EXPECT_FALSE(standaloneAfter("<!ENTITY e SYSTEM 'x.ent'>"));
  EXPECT_FALSE(standaloneAfter("<!NOTATION n SYSTEM 'x'>"));
  EXPECT_FALSE(standaloneAfter("<!ENTITY e PUBLIC 'p' 's'>"));
  EXPECT_TRUE(standaloneAfter("<!NOTATION n PUBLIC 'p'><!ENTITY e 'v'>"));
  // The literal of a refused duplicate is ignored.
  EXPECT_TRUE(standaloneAfter("<!ENTITY e 'v'><!ENTITY e SYSTEM 'x.ent'>"));
}

TEST(DeclarationsTest, EntityValueIsNormalized) {
  // The tab becomes a space, %p; is replaced by P and &#65; by the letter A. The reference &g; is
  // kept as written, and it raises no error although g is not declared.
  const auto document = ReadDTD("<!ENTITY % p 'P'><!ENTITY e 'a\tb %p; &g; &#65;'>");
  EXPECT_EQ(document->getDocumentType()->GetEntityDecl("e")->Value, "a b P &g; A");
}

}  // namespace
