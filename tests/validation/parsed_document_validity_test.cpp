// Validity of whole documents, parsed and then validated: what the parser
// gives the tree (normalized attribute values, external declarations) and
// what validation then finds.
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/StringsOf.h"
#include "support/TestFiles.h"

using namespace XMLParser;

namespace {

// Keeps the parsed tree and the findings together after the parser is gone. The messages are
// copied into plain strings, and the tree is owned here, so node pointers taken from Document stay
// good only as long as this object lives.
struct TValidated {
  std::unique_ptr<TXMLDocument> Document;
  std::vector<std::string> Messages;
};

// Switches validation on in the caller's parser and runs a single parse, so settings such as
// StandardXML have to be made before the call. The findings are read from parser.Errors once Parse
// has returned. As the parser belongs to the caller, it can be used again afterwards, for example
// to validate a changed tree.
TValidated ParseAndValidate(const std::string& text, TXMLParser& parser) {
  TStringStream stream(text);
  TXMLDocument* document = nullptr;
  parser.ValidateDocument = true;
  parser.Parse(&stream, document);
  TValidated validated;
  // Parse hands the tree back through a raw pointer; from here on the unique_ptr is responsible
  // for deleting it.
  validated.Document.reset(document);
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  validated.Messages = XMLParserTest::StringsOf(messages);
  return validated;
}

// For tests that need no parser settings. The parser dies on return, which is why the result may
// hold nothing but the owned tree and copied strings.
TValidated ParseAndValidate(const std::string& text) {
  TXMLParser parser(nullptr);
  return ParseAndValidate(text, parser);
}

// One row of the parameterized tests. Name becomes part of the test's name, so googletest needs it
// unique within its suite and made of letters, digits and underscores. Messages is the exact list
// expected, in order; an empty list means the document must be valid.
struct TValidityCase {
  const char* Name;
  const char* Document;
  std::vector<std::string> Messages;
};

class ParsedValidityTest : public ::testing::TestWithParam<TValidityCase> {};

// Compares whole lists, so an extra, missing or reordered message fails just as a wrong text does.
TEST_P(ParsedValidityTest, GivesTheFindings) {
  EXPECT_EQ(ParseAndValidate(GetParam().Document).Messages, GetParam().Messages);
}

// In the first case a, i, r and v have tokenized types: ' n ' becomes the ID 'n', '  n n ' becomes
// 'n n', whose two references both find that ID, and ' x' becomes the listed token 'x'. In the
// second the type is CDATA, so ' x  y ' keeps its blanks and differs from the fixed 'x y'. A
// processing instruction may stand among text or child elements, but in an element declared EMPTY
// it counts as content.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsedValidityTest,
    ::testing::Values(
        TValidityCase{"TokenizedValuesAreNormalizedAtParse",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY><!ATTLIST e a NMTOKENS #IMPLIED i ID #IMPLIED "
                      "r IDREFS #IMPLIED v (x|y) #IMPLIED>]><e a=' 1  2 ' i=' n ' r='  n n ' v=' x'/>",
                      {}},
        TValidityCase{"CDataValuesKeepTheirBlanks",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY><!ATTLIST e a CDATA #FIXED 'x y'>]><e a=' x  y '/>",
                      {"[Element: \"e\" Attribute: \"a\" Value: \" x  y \"]: Attribute's value doesn't match "
                       "the default value \"x y\"."}},
        TValidityCase{"ProcessingInstructionsInMixedAndElementContent",
                      "<!DOCTYPE e [<!ELEMENT e (#PCDATA|f)*><!ELEMENT f (g)><!ELEMENT g EMPTY>]>"
                      "<e>t<?pi?><f><?pi?><g/><?pi?></f></e>",
                      {}},
        TValidityCase{"ProcessingInstructionInEmptyContent",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY>]><e><?pi?></e>",
                      {"[Element \"e\"]: Element declared as EMPTY can not have a content."}},
        TValidityCase{"AttributesOfAnElementWithoutAttributeList",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY>]><e xml:space='preserve'/>",
                      {"[Element: \"e\" Attribute: \"xml:space\"]: Attribute is not declared."}}),
    [](const ::testing::TestParamInfo<TValidityCase>& testCase) { return std::string(testCase.param.Name); });

// Validity constraints of XML 1.0 that the declarations or the tree show:
// findings in the lenient mode and with StandardXML alike, never errors.
class XMLValidityTest : public ::testing::TestWithParam<TValidityCase> {};

// Each mode gets a parser of its own, so neither settings nor messages of the lenient pass can
// reach the StandardXML pass.
TEST_P(XMLValidityTest, IsAFindingInBothModes) {
  for (const bool standard : {false, true}) {
    SCOPED_TRACE(standard ? "StandardXML" : "lenient");
    TXMLParser parser(nullptr);
    parser.StandardXML = standard;
    EXPECT_EQ(ParseAndValidate(GetParam().Document, parser).Messages, GetParam().Messages);
  }
}

// Some rows also show what must not be reported. In NoDuplicateTokens, c (x|X) is silent because
// names are case-sensitive. In EntityDeclared, &lt; is predefined, and &#38;amp; is a character
// reference followed by the plain text 'amp;', so only u and v are named. In the white space row,
// blanks that come from &#32; or &s; break element content, although blanks typed directly between
// the children would be allowed.
INSTANTIATE_TEST_SUITE_P(
    Constraints, XMLValidityTest,
    ::testing::Values(
        TValidityCase{"NoDuplicateTypesInMixedContent",
                      "<!DOCTYPE e [<!ELEMENT e (#PCDATA|f|g|f)*><!ELEMENT f EMPTY><!ELEMENT g EMPTY>]><e/>",
                      {"[DTD]: Element \"e\" names \"f\" more than once in mixed content."}},
        TValidityCase{"EmptyContentHoldsNoReference",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY><!ENTITY n ''>]><e>&n;</e>",
                      {"[Element \"e\"]: Element declared as EMPTY can not have a content."}},
        TValidityCase{
            "ElementContentHoldsNoCharacterReferenceToWhiteSpace",
            "<!DOCTYPE e [<!ELEMENT e (f*)><!ELEMENT f EMPTY><!ENTITY s ' '>]><e><f/>&#32;<f/>&s;</e>",
            {"[Element \"e\"]: Element declared as CHILDREN has improper content."}},
        TValidityCase{"EmptyContentHoldsNoComment",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY>]><e><!--c--></e>",
                      {"[Element \"e\"]: Element declared as EMPTY can not have a content."}},
        TValidityCase{
            "NoDuplicateTokens",
            "<!DOCTYPE e [<!ELEMENT e EMPTY><!NOTATION n SYSTEM 'n'>"
            "<!ATTLIST e a (x|y|x) #IMPLIED b NOTATION (n|n) #IMPLIED c (x|X) #IMPLIED>]><e/>",
            {"[Element: \"e\" Attribute: \"a\"]: Token \"x\" appears more than once in the attribute "
             "type.",
             "[Element: \"e\" Attribute: \"b\"]: Token \"n\" appears more than once in the attribute "
             "type."}},
        // A long type: repeats of a token among the first sixteen and of one
        // after them.
        TValidityCase{
            "NoDuplicateTokensInALongType",
            "<!DOCTYPE e [<!ELEMENT e EMPTY>"
            "<!ATTLIST e a (t1|t2|t3|t4|t5|t6|t7|t8|t9|t10|t11|t12|t13|t14|t15|t16|t17|t3|t18|t17) "
            "#IMPLIED>]><e/>",
            {"[Element: \"e\" Attribute: \"a\"]: Token \"t3\" appears more than once in the attribute "
             "type.",
             "[Element: \"e\" Attribute: \"a\"]: Token \"t17\" appears more than once in the attribute "
             "type."}},
        TValidityCase{"IDAttributeDefault",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY><!ATTLIST e i ID 'v'>]><e/>",
                      {"[Element: \"e\" Attribute: \"i\"]: An ID attribute must have a declared default of "
                       "#IMPLIED or #REQUIRED."}},
        TValidityCase{"OneIDPerElementType",
                      "<!DOCTYPE e [<!ELEMENT e EMPTY><!ATTLIST e i ID #IMPLIED i ID #IMPLIED>"
                      "<!ATTLIST e j ID #IMPLIED>]><e/>",
                      {"[Element: \"e\"]: Element type has more than one attribute of type ID."}},
        TValidityCase{"EntityDeclared",
                      "<!DOCTYPE e [<!ENTITY % p ''>%p;<!ELEMENT e ANY><!ATTLIST e a CDATA #IMPLIED>]>"
                      "<e a='&u;'>&lt; &v; &#38;amp;</e>",
                      {"[Element \"e\"]: Entity \"u\" is not declared.",
                       "[Element \"e\"]: Entity \"v\" is not declared."}}),
    [](const ::testing::TestParamInfo<TValidityCase>& testCase) { return std::string(testCase.param.Name); });

// The value of t holds a real tab; with its outer blanks dropped and the inner run folded, ' x \t
// y ' becomes 'x y'. The CDATA attribute c keeps its blanks, and so does u, which has no
// declaration and is therefore treated like CDATA.
TEST(ParsedValuesTest, OnlyDeclaredTokenizedAttributesAreNormalizedAsTokens) {
  const TValidated validated = ParseAndValidate(
      "<!DOCTYPE e [<!ELEMENT e EMPTY><!ATTLIST e t NMTOKENS #IMPLIED c CDATA #IMPLIED>]>"
      "<e t=' x \t y ' c=' x  y ' u=' x  y '/>");
  const TXMLElement* root = validated.Document->getDocumentElement();
  EXPECT_EQ(root->getAttribute("t"), "x y");
  EXPECT_EQ(root->getAttribute("c"), " x  y ");
  EXPECT_EQ(root->getAttribute("u"), " x  y ");
}

// The parser keeps the definitions it found by the names' texts; past very
// many pairs of element and attribute names it looks them up again.
TEST(ParsedValuesTest, TokenizedAttributesAreNormalizedAfterVeryManyNames) {
  std::string body;
  // Every round adds an element with a name of its own, whose t is undeclared, and then an e,
  // whose t is NMTOKENS. That makes 3001 different pairs of element and attribute names, with the
  // one declared pair coming back after each new one.
  for (int i = 0; i < 3000; ++i) body += "<e" + std::to_string(i) + " t=' x  y '/><e t=' x  y '/>";
  const TValidated validated =
      ParseAndValidate("<!DOCTYPE r [<!ATTLIST e t NMTOKENS #IMPLIED>]><r>" + body + "</r>");
  const TXMLElement* root = validated.Document->getDocumentElement();
  // 3000 rounds of two elements. The walk below relies on this strict alternation, so it must not
  // start on a tree of another shape.
  ASSERT_EQ(6000, root->Nodes->length());
  // This is e0, for which no attribute list exists, so its blanks stay.
  const auto* first = static_cast<const TXMLElement*>(root->Nodes->getFirst());
  EXPECT_EQ(first->getAttribute("t"), " x  y ");
  // Starts at the second child, the first e, and moves two nodes at a time, passing over e1, e2
  // and so on.
  for (const TXMLNode* node = first->NextNode; node != nullptr; node = node->NextNode->NextNode) {
    ASSERT_EQ(static_cast<const TXMLElement*>(node)->getAttribute("t"), "x y");
    // The last child is an e without a successor. Leaving here keeps the loop's step from going
    // through a null NextNode.
    if (node->NextNode == nullptr) break;
  }
}

// The parser gives the nodes of one name one shared text. Renamed after the
// parse through the Name field, an element or attribute is checked by its
// new name, and the nodes still bearing the old one as before; attributes
// out of their declared order are found all the same.
TEST(ParsedNamesTest, RenamesAfterTheParseAreCheckedByTheNewName) {
  // Declared here rather than inside the helper because the same parser validates the changed tree
  // again below.
  TXMLParser parser(nullptr);
  const TValidated validated = ParseAndValidate(
      "<!DOCTYPE r [<!ELEMENT r (a, b)*><!ELEMENT a EMPTY><!ELEMENT b EMPTY>"
      "<!ATTLIST a x CDATA #REQUIRED y ID #IMPLIED>]>"
      "<r><a x='1' y='i1'/><b/><a y='i2' x='2'/><b/></r>",
      parser);
  // The untouched document is valid, even though the second a gives y before x. It also means that
  // the messages read later all come from the second validation.
  EXPECT_EQ(validated.Messages, std::vector<std::string>{});

  TXMLElement* root = validated.Document->getDocumentElement();
  auto* first = static_cast<TXMLElement*>(root->Nodes->getRoot(ELEMENT_NODE));
  // Steps over the b in between to the second a; the text has no white space between the elements
  // that could add nodes.
  TXMLNode* second = first->nextSibling()->nextSibling();
  // The first a's x becomes z, which costs two findings: the #REQUIRED x is now missing and z is
  // not declared.
  first->Nodes->getRoot(ATTRIBUTE_NODE)->Name = "z";
  // The root's children now read a, b, b, b, which no longer fits (a, b)*. As b has no attribute
  // list, the y and x carried over from the former a are both undeclared, and they are reported in
  // the order they stand in the element.
  second->Name = "b";
  TXMLDocument* document = validated.Document.get();
  EXPECT_FALSE(parser.Validate(document));
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  EXPECT_EQ(XMLParserTest::StringsOf(messages),
            (std::vector<std::string>{
                "[Element \"r\"]: Content of the element does not match its declaration.",
                "[Element: \"a\" Attribute: \"x\"]: Element does not contain #REQUIRED attribute.",
                "[Element: \"a\" Attribute: \"z\"]: Attribute is not declared.",
                "[Element: \"b\" Attribute: \"y\"]: Attribute is not declared.",
                "[Element: \"b\" Attribute: \"x\"]: Attribute is not declared."}));
}

// A document declared standalone must not owe its attribute values to
// external declarations: neither a value their normalization changes nor a
// default it leaves to them. Internal declarations may do both.
TEST(StandaloneTest, AttributesMustNotDependOnExternalDeclarations) {
  const std::string dtd = XMLParserTest::TestFile("sa.dtd");
  // The external subset gives t a tokenized type and d a default, the two ways in which a
  // declaration can alter what the document holds.
  XMLParserTest::WriteFile(dtd, "<!ELEMENT e EMPTY>\n<!ATTLIST e t NMTOKEN #IMPLIED d CDATA 'x'>");
  // Ends inside an open internal subset; each case adds its declarations, and the closing ']>'
  // follows in the loop.
  const std::string prolog = "<?xml version='1.0' standalone='yes'?><!DOCTYPE e SYSTEM '" + dtd + "' [";
  const std::string wrong = "[XML]: Wrong document standalone declaration.";
  struct TCase {
    std::string Subset, Element;
    std::vector<std::string> Messages;
  };
  // First row: the external type would trim ' v ' to 'v'. Second row: d is left out, so its 'x'
  // would come from outside. Third row: both values are written as they are meant, so nothing
  // depends on the DTD. Fourth row: the same list stands in the internal subset, which is read
  // first and is therefore the binding one, so trimming and default are both allowed.
  const TCase cases[] = {
      {"", "<e t=' v ' d='y'/>", {wrong}},
      {"", "<e t='v'/>", {wrong}},
      {"", "<e t='v' d='x'/>", {}},
      {"<!ATTLIST e t NMTOKEN #IMPLIED d CDATA 'x'>", "<e t=' v '/>", {}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ParseAndValidate(prolog + c.Subset + "]>" + c.Element).Messages, c.Messages) << c.Element;
  }
  // With standalone='no' the same trimming and the same missing d give no finding.
  EXPECT_EQ(
      ParseAndValidate("<?xml version='1.0' standalone='no'?><!DOCTYPE e SYSTEM '" + dtd + "'><e t=' v '/>")
          .Messages,
      std::vector<std::string>{});
}

// White space in element content declared externally: once per document,
// in either mode; declared internally, or without standalone, it is fine.
TEST(StandaloneTest, WhiteSpaceMustNotStandInExternallyDeclaredElementContent) {
  const std::string dtd = XMLParserTest::TestFile("ws.dtd");
  XMLParserTest::WriteFile(dtd, "<!ELEMENT r (f*)><!ELEMENT f EMPTY>");
  // Left without its closing '>', which each case adds.
  const std::string doctype = "<!DOCTYPE r SYSTEM '" + dtd + "'";
  const std::string wrong = "[XML]: Wrong document standalone declaration.";
  struct TCase {
    std::string Document;
    std::vector<std::string> Messages;
  };
  // The first row has three stretches of white space inside r but expects a single message. The
  // others each take away one condition: the white space, the standalone='yes', or the external
  // place of the declarations.
  const TCase cases[] = {
      {"<?xml version='1.0' standalone='yes'?>" + doctype + "><r>\n <f/> <f/>\n</r>", {wrong}},
      {"<?xml version='1.0' standalone='yes'?>" + doctype + "><r><f/><f/></r>", {}},
      {"<?xml version='1.0' standalone='no'?>" + doctype + "><r> <f/> </r>", {}},
      {"<?xml version='1.0' standalone='yes'?><!DOCTYPE r [<!ELEMENT r (f*)><!ELEMENT f EMPTY>]><r> <f/> "
       "</r>",
       {}},
  };
  for (const TCase& c : cases) {
    for (const bool standard : {false, true}) {
      TXMLParser parser(nullptr);
      parser.StandardXML = standard;
      EXPECT_EQ(ParseAndValidate(c.Document, parser).Messages, c.Messages) << c.Document;
    }
  }
}

// Declarations, content-model groups and conditional sections begin and
// end in one text; an external DTD may split them across parameter
// entities, which is a validity error, in either mode.
TEST(PENestingTest, MarkupSplitAcrossParameterEntitiesIsAFinding) {
  const std::string dtd = XMLParserTest::TestFile("n.dtd");
  const std::string group =
      "[DTD]: A content-model group begins and ends in different parameter-entity texts.";
  const std::string section =
      "[DTD]: A conditional section begins and ends in different parameter-entity texts.";
  struct TCase {
    std::string Dtd;
    std::vector<std::string> Messages;
  };
  // What counts is where a construct opens and closes. '(a|b)' lies wholly in %m;, and with (%m;)
  // both parentheses lie in the DTD's own text, so neither is reported. '(a' followed by '|b)'
  // opens in %o; and closes in %c;. 'e ANY>' ends inside %d; a declaration that began outside it.
  // A section start in %s; with its ']]>' in the DTD is split, while a whole section in %s; is
  // not.
  const TCase cases[] = {
      {"<!ENTITY % m '(a|b)'><!ELEMENT e %m;><!ELEMENT a EMPTY><!ELEMENT b EMPTY>", {}},
      {"<!ENTITY % o '(a'><!ENTITY % c '|b)'><!ELEMENT e %o;%c;><!ELEMENT a EMPTY><!ELEMENT b EMPTY>",
       {group}},
      {"<!ENTITY % m 'a|b'><!ELEMENT e (%m;)><!ELEMENT a EMPTY><!ELEMENT b EMPTY>", {}},
      {"<!ENTITY % m '#PCDATA|a)*'><!ELEMENT e (%m;><!ELEMENT a EMPTY>", {group}},
      {"<!ENTITY % d 'e ANY>'><!ELEMENT %d;<!ELEMENT a EMPTY>",
       {"[DTD]: The element declaration of \"e\" begins and ends in different parameter-entity texts."}},
      {"<!ELEMENT e ANY><!ELEMENT a EMPTY><!ENTITY % a 'e x CDATA #IMPLIED>'><!ATTLIST %a;",
       {"[DTD]: The attribute-list declaration of \"e\" begins and ends in different parameter-entity "
        "texts."}},
      {"<!ENTITY % s '<![INCLUDE['><!ELEMENT e ANY>%s;<!ELEMENT a EMPTY>]]>", {section}},
      {"<!ENTITY % s '<![INCLUDE[<!ELEMENT a EMPTY>]]>'><!ELEMENT e ANY>%s;", {}},
  };
  for (const TCase& c : cases) {
    // All cases share one file name, so the file has to be rewritten before the parses that read
    // it.
    XMLParserTest::WriteFile(dtd, c.Dtd);
    for (const bool standard : {false, true}) {
      TXMLParser parser(nullptr);
      parser.StandardXML = standard;
      // Each of the DTDs allows an e holding an empty a, so the document itself adds no finding
      // and any message concerns the nesting.
      EXPECT_EQ(ParseAndValidate("<!DOCTYPE e SYSTEM '" + dtd + "'><e><a/></e>", parser).Messages, c.Messages)
          << c.Dtd << (standard ? " (StandardXML)" : "");
    }
  }
}

}  // namespace
