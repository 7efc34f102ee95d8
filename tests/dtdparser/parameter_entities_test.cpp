// Parameter-entity references: in external DTD text wherever a token may
// stand; in the internal subset where a rule tests with RMatch or Equal (and
// in the dispatch between declarations), and nowhere else.
#include <gtest/gtest.h>

#include "DTDTestSupport.h"
#include "XMLParser/parser/DTDParser.h"

namespace {

using namespace XMLParserTest;

struct ReferenceCase {
  const char* DTD;
  const char* Declarations;
};

class ParameterEntityTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ParameterEntityTest, ExpandsTheReplacementText) {
  EXPECT_EQ(Describe(*ReadDTD(GetParam().DTD)), GetParam().Declarations) << GetParam().DTD;
}

const ReferenceCase ReferenceCases[] = {
    {"<!ENTITY % p '<!ELEMENT x EMPTY>'> %p;",
     "ENTITY p parameter internal '<!ELEMENT x EMPTY>'\nELEMENT x 45 ()17"},
    // An empty replacement text vanishes wherever it stands.
    {"<!ENTITY % e ''>%e;<!ELEMENT a EMPTY>", "ENTITY e parameter internal ''\nELEMENT a 45 ()17"},
    {"<!ENTITY % e ''><!ELEMENT %e; a %e; EMPTY>", "ENTITY e parameter internal ''\nELEMENT a 45 ()17"},
    {"<!ENTITY % e ''><!ATTLIST e %e; a CDATA #IMPLIED>",
     "ENTITY e parameter internal ''\nATTLIST e a=58,61,''"},
    {"<!ENTITY % n 'x'><!ELEMENT %n; ANY>", "ENTITY n parameter internal 'x'\nELEMENT x 46 ()17"},
    {"<!ENTITY % cs '(a|b)+'><!ELEMENT e %cs;>",
     "ENTITY cs parameter internal '(a|b)+'\nELEMENT e 48 (a41|b41)42"},
    // The "(" read again after a look at the next token may end a
    // replacement text, or begin one that goes on in the main input.
    {"<!ENTITY % open '('><!ELEMENT e %open; a)>",
     "ENTITY open parameter internal '('\nELEMENT e 48 (a41)41"},
    {"<!ENTITY % g '(a'><!ELEMENT e %g;|b)*>", "ENTITY g parameter internal '(a'\nELEMENT e 48 (a41|b41)43"},
    {"<!ENTITY % nm 'b'><!ELEMENT a (#PCDATA|%nm;)*>",
     "ENTITY nm parameter internal 'b'\nELEMENT a 47 (b41)41"},
    // A replacement text may end inside a declaration, which goes on in the
    // main input.
    {"<!ENTITY % n 'y'><!ENTITY % atts 'a CDATA'><!ATTLIST e %atts; #IMPLIED b (x|%n;) 'x'>",
     "ENTITY n parameter internal 'y'\nENTITY atts parameter internal 'a CDATA'\n"
     "ATTLIST e a=58,61,'' b=59(x|y),63,'x'"},
    {"<!ENTITY % v \"'val'\"><!ENTITY e %v;>",
     "ENTITY v parameter internal ''val''\nENTITY e general internal 'val'"},
    {"<!ENTITY % sys \"SYSTEM 'f.ent'\"><!ENTITY e %sys;>",
     "ENTITY sys parameter internal 'SYSTEM 'f.ent''\nENTITY e general external s='f.ent' p=''"},
    {"<!ENTITY % nd 'NDATA gif'><!ENTITY e SYSTEM 'f' %nd;>",
     "ENTITY nd parameter internal 'NDATA gif'\nENTITY e general external s='f' p='' ndata=gif"},
    {"<!ENTITY % n 'q'><!ENTITY % %n; 'v'>",
     "ENTITY n parameter internal 'q'\nENTITY q parameter internal 'v'"},
    // Where the internal subset reads no reference, external text does.
    {"<!ENTITY % n 'q'><!ENTITY %n; 'v'>", "ENTITY n parameter internal 'q'\nENTITY q general internal 'v'"},
    {"<!ENTITY % bar '|'><!ELEMENT a (#PCDATA %bar; b)*>",
     "ENTITY bar parameter internal '|'\nELEMENT a 47 (b41)41"},
    {"<!ENTITY % c ','><!ELEMENT a (b %c; d)>", "ENTITY c parameter internal ','\nELEMENT a 48 (b41,d41)41"},
    {"<!ENTITY % q 'b'><!ELEMENT a (%q;)>", "ENTITY q parameter internal 'b'\nELEMENT a 48 (b41)41"},
    {"<!ENTITY % d '#IMPLIED'><!ATTLIST e a CDATA %d;>",
     "ENTITY d parameter internal '#IMPLIED'\nATTLIST e a=58,61,''"},
    {"<!ENTITY % t 'CDATA'><!ATTLIST e a %t; #IMPLIED>",
     "ENTITY t parameter internal 'CDATA'\nATTLIST e a=58,61,''"},
    {"<!ENTITY % m '(#PCDATA'><!ENTITY % n '%m;|b)*'><!ELEMENT a %n;>",
     "ENTITY m parameter internal '(#PCDATA'\nENTITY n parameter internal '(#PCDATA|b)*'\nELEMENT a 47 "
     "(b41)41"},
};

INSTANTIATE_TEST_SUITE_P(Table, ParameterEntityTest, testing::ValuesIn(ReferenceCases));

struct NotExpandedCase {
  const char* DTD;
  const char* Message;
};

class ParameterEntityNotExpandedTest : public testing::TestWithParam<NotExpandedCase> {};

XMLParser::EXMLParserError SubsetError(const std::string& subset) {
  try {
    ParseDocument(subset);
  } catch (const XMLParser::EXMLParserError& e) {
    return e;
  }
  ADD_FAILURE() << "no EXMLParserError for: " << subset;
  return XMLParser::EXMLParserError("");
}

TEST_P(ParameterEntityNotExpandedTest, FailsOnThePercentSignInTheInternalSubset) {
  EXPECT_EQ(SubsetError(GetParam().DTD).Message, GetParam().Message) << GetParam().DTD;
}

const NotExpandedCase NotExpandedCases[] = {
    // "%n;" right after "<!ENTITY" declares the parameter entity n.
    {"<!ENTITY % n 'q'><!ENTITY %n; 'v'>", "Illegal occurence of \";\"."},
    {"<!ENTITY % bar '|'><!ELEMENT a (#PCDATA %bar; b)*>", "Illegal occurence of \"%\""},
    {"<!ENTITY % c ','><!ELEMENT a (b %c; d)>", "Illegal occurence of \"%\""},
    {"<!ENTITY % q 'b'><!ELEMENT a (%q;)>", "Illegal occurence of \"%\""},
    {"<!ENTITY % d '#IMPLIED'><!ATTLIST e a CDATA %d;>", "Attribute defaults required or incorrect."},
    {"<!ENTITY % t 'CDATA'><!ATTLIST e a %t; #IMPLIED>", "Unknown attribute type: \"%\"."},
};

INSTANTIATE_TEST_SUITE_P(Table, ParameterEntityNotExpandedTest, testing::ValuesIn(NotExpandedCases));

TEST(ParameterEntityTest, UndeclaredReferenceNamesTheEntity) {
  const XMLParser::EXMLParserError error = ReadError("<!ELEMENT a EMPTY>\n<!ELEMENT %nope; EMPTY>");
  EXPECT_EQ(error.Message, "Can't retrieve parameter entity value. Entity \"nope\" is not declared.");
  EXPECT_EQ(error.LineNumber, 2);
}

// A reference inside replacement text (here one whose entity the text itself
// declares, so that it was not expanded with the value) is read in turn, and
// the rest of the outer text after it.
TEST(ParameterEntityTest, ReferenceInsideReplacementTextIsExpanded) {
  const std::string dtd =
      "<!ENTITY % a '<!ENTITY &#37; b \"<!ELEMENT x EMPTY>\"> %b; <!ELEMENT y ANY>'> %a; <!ELEMENT z ANY>";
  const std::string declarations =
      "ENTITY a parameter internal '<!ENTITY % b \"<!ELEMENT x EMPTY>\"> %b; <!ELEMENT y ANY>'\n"
      "ENTITY b parameter internal '<!ELEMENT x EMPTY>'\nELEMENT x 45 ()17\nELEMENT y 46 ()17\n"
      "ELEMENT z 46 ()17";
  EXPECT_EQ(Describe(*ReadDTD(dtd)), declarations);
  EXPECT_EQ(Describe(*ParseDocument(dtd)), declarations);
}

// Declared references inside a replacement text were already expanded when
// the entity's value was read.
TEST(ParameterEntityTest, ReferencesInEntityValuesAreExpandedWhenDeclared) {
  const auto document = ReadDTD("<!ENTITY % n 'x'><!ENTITY % d '<!ELEMENT %n; EMPTY>'>%d;");
  EXPECT_EQ(DeclaredShape(*document, "x"), "45 ()17");
}

// Event 7 serves a caller that has matched the name and stands at the ";".
TEST(ParameterEntityTest, ReferenceEventSwitchesToTheReplacementText) {
  const auto document = ReadDTD("<!ENTITY % p '<!ELEMENT x EMPTY>'>");
  XMLParser::TDTDParser parser(nullptr);
  parser.Document = document.get();
  parser.Init();
  parser.CurrentBuffer->InitOwned(std::make_unique<XMLParser::TStringStream>(";<!ELEMENT y ANY>"));
  parser.LexAn();
  parser.Emit(XMLParser::evPEReference, "p");
  EXPECT_EQ(parser.ParseDTDContent(), XMLParser::tkEndOfInput);
  parser.CurrentBuffer->InitOwned(std::make_unique<XMLParser::TStringStream>(";<!ELEMENT z ANY>"));
  parser.LexAn();
  // An undeclared entity gives no text, and no error.
  parser.Emit(XMLParser::evPEReference, "undeclared");
  EXPECT_EQ(parser.ParseDTDContent(), XMLParser::tkEndOfInput);
  parser.Finalize();
  EXPECT_EQ(Describe(*document),
            "ENTITY p parameter internal '<!ELEMENT x EMPTY>'\nELEMENT x 45 ()17\nELEMENT y 46 ()17\n"
            "ELEMENT z 46 ()17");
}

TEST(ParameterEntityTest, DocumentTypeReferenceReadsItsText) {
  const auto document = ReadDTD("<!ENTITY % p '<!ELEMENT x EMPTY>'>");
  XMLParser::TDocumentType* documentType = document->getDocumentType();
  documentType->SetPReference(new XMLParser::TPEntityReference("p", document.get()));
  EXPECT_EQ(DeclaredShape(*document, "x"), "45 ()17");
}

}  // namespace
