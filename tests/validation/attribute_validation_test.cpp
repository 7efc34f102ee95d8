/*
 * Builds small documents in memory and checks which attribute findings a validation run reports,
 * in what order, and at which node. The fixture declares p and e with ANY content, so content
 * findings stay out of the way, and each test then declares the attributes it needs before adding
 * e elements that carry them. After Validate, the tests compare Messages and Nodes, two lists that
 * run in parallel: entry i of one belongs to entry i of the other. Parameterized suites cover
 * default kinds, value types and declared defaults. The last test skips the document run and calls
 * a definition directly, so it has to set the parser and the ID list on the document itself.
 */
#include "ValidationFixture.h"

namespace XMLParser::testing {
namespace {

class AttributeValidationTest : public ValidationTest {
 protected:
  // The document type is named p like the root, and both element types are declared, so a test
  // that adds nothing wrong gets an empty list.
  AttributeValidationTest() {
    DocType("p");
    DeclareElement("p", ctANY);
    DeclareElement("e", ctANY);
    RootElement = Root("p");
  }

  // A child e of the root with one attribute.
  TXMLAttr* Attribute(const std::string& name, const std::string& value) {
    // Each call adds a new e, so calling twice with one name gives two occurrences on separate
    // elements, not an overwritten value. The returned node is the one a finding about that value
    // should point to.
    TXMLElement* element = Child(RootElement, "e");
    element->setAttribute(name, value);
    return element->getAttributeNode(name);
  }

  // The element name is fixed to e, so this suits only attributes made by Attribute. Findings that
  // carry no value have a shorter prefix and are spelled out in the tests.
  static std::string ValueMessage(const std::string& attribute, const std::string& value,
                                  const std::string& finding) {
    return "[Element: \"e\" Attribute: \"" + attribute + "\" Value: \"" + value + "\"]: " + finding;
  }

  // Set once in the constructor; ValueCheckTest also puts an ID on it.
  TXMLElement* RootElement;
};

// Messages are compared as whole strings, so these texts must equal the validator's to the last
// character.
const char* const kDuplicateID = "Attribute's value of type ID appears more than once.";
const char* const kMissingID =
    "The value of an IDREF Attribute matches the value of a nonexisting ID attribute.";
const char* const kMissingEntity = "The value of an ENTITY Attribute matches a nonexisting unparsed entity.";

// Three attributes share x, and each is reported once for each of the other two: 3 * 2 = 6
// findings, grouped by attribute in document order. The value "unique" adds none.
TEST_F(AttributeValidationTest, EachOfNSharedIDsGetsNMinusOneFindings) {
  DeclareAttribute("e", "id", atID);
  TXMLAttr* first = Attribute("id", "x");
  Attribute("id", "unique");
  TXMLAttr* second = Attribute("id", "x");
  TXMLAttr* third = Attribute("id", "x");
  EXPECT_FALSE(Validate());
  const std::string message = ValueMessage("id", "x", kDuplicateID);
  EXPECT_EQ(Messages(), (std::vector<std::string>(6, message)));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{first, first, second, second, third, third}));
  // The ID list exists only while a run is going on; afterwards the document must not still point
  // to it.
  EXPECT_EQ(Doc->IDAttributes, nullptr);
}

// The element type, once, at its second ID attribute, and each element
// that holds two, once for each.
TEST_F(AttributeValidationTest, ElementWithTwoIDAttributesIsReportedForEachOfThem) {
  DeclareAttribute("e", "id", atID);
  // The second ID definition is kept because the finding about the element type points to it, not
  // to the first one.
  TAttDef* key = DeclareAttribute("e", "key", atID);
  DeclareAttribute("e", "note", atCDATA);
  TXMLElement* element = Child(RootElement, "e");
  element->setAttribute("id", "a");
  // A CDATA attribute between the two IDs shows that they need not be neighbours to be counted.
  element->setAttribute("note", "n");
  element->setAttribute("key", "b");
  EXPECT_FALSE(Validate());
  const std::string message = "[Element: \"e\"]: Element has more than one attribute of type ID.";
  const std::string typeMessage = "[Element: \"e\"]: Element type has more than one attribute of type ID.";
  // The finding from the declaration comes before those from the element. The element then appears
  // twice, once for each of its two ID attributes.
  EXPECT_EQ(Messages(), (std::vector<std::string>{typeMessage, message, message}));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{key, element, element}));
}

// One default kind and whether an ID attribute may be declared with it.
struct IDDefaultCase {
  std::uint8_t Kind;
  bool Allowed;
};

class IDDefaultTest : public AttributeValidationTest, public ::testing::WithParamInterface<IDDefaultCase> {};

TEST_P(IDDefaultTest, IDNeedsImpliedOrRequired) {
  // Only fixed and plain defaults carry a literal. Using "v" makes the first attribute equal to
  // the default, so it causes no mismatch of its own.
  const bool literal = GetParam().Kind == dkFixed || GetParam().Kind == dkDefault;
  TAttDef* def = DeclareAttribute("e", "id", atID, GetParam().Kind, literal ? "v" : "");
  TXMLAttr* first = Attribute("id", "v");
  TXMLAttr* second = Attribute("id", "w");
  // Differs from the fixed default "v", so the fixed case shows how two findings about one
  // attribute are ordered.
  if (GetParam().Kind == dkFixed) second->setValue("v2");
  const bool valid = Validate();
  if (GetParam().Allowed) {
    EXPECT_TRUE(valid);
    return;
  }
  const std::string message =
      "[Element: \"e\" Attribute: \"id\"]: An ID attribute must have a declared default of #IMPLIED or "
      "#REQUIRED.";
  // The declaration, then each attribute.
  std::vector<std::string> expected{message, message, message};
  std::vector<TXMLNode*> nodes{def, first, second};
  if (GetParam().Kind == dkFixed) {
    // Index 2 lies between the entries of first and second. The order becomes declaration, first,
    // mismatch of second, default kind of second: the value is compared with the default before
    // the kind is reported. The same insertion in nodes keeps both lists parallel.
    expected.insert(expected.begin() + 2, ValueMessage("id", "v2",
                                                       "Attribute's value doesn't match the default value "
                                                       "\"v\"."));
    nodes.insert(nodes.begin() + 2, second);
  }
  EXPECT_EQ(Messages(), expected);
  EXPECT_EQ(Nodes(), nodes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IDDefaultTest,
                         ::testing::Values(IDDefaultCase{dkImplied, true}, IDDefaultCase{dkRequired, true},
                                           IDDefaultCase{dkFixed, false}, IDDefaultCase{dkDefault, false}));

// A reference is met by an ID on another element. In "lost known gone" two of three names are
// missing, which gives two findings; both quote the whole value and point to the same attribute,
// so they look identical.
TEST_F(AttributeValidationTest, IDRefsNeedExistingIDs) {
  DeclareAttribute("e", "id", atID);
  DeclareAttribute("e", "ref", atIDREF);
  DeclareAttribute("e", "refs", atIDREFS);
  Attribute("id", "known");
  Attribute("ref", "known");
  TXMLAttr* ref = Attribute("ref", "unknown");
  TXMLAttr* refs = Attribute("refs", "lost known gone");
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(), (std::vector<std::string>{ValueMessage("ref", "unknown", kMissingID),
                                                  ValueMessage("refs", "lost known gone", kMissingID),
                                                  ValueMessage("refs", "lost known gone", kMissingID)}));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{ref, refs, refs}));
}

// Findings holds the expected texts without their prefix, in reporting order. An empty list means
// that the value is accepted.
struct ValueCase {
  std::uint8_t Type;
  const char* Value;
  std::vector<std::string> Findings;
};

// Supplies the targets that values can refer to: an ID "known" on the root, an unparsed entity
// "picture" and a parsed entity "text". The ID sits on p, so e carries only the attribute under
// test.
class ValueCheckTest : public AttributeValidationTest, public ::testing::WithParamInterface<ValueCase> {
 protected:
  ValueCheckTest() {
    DeclareAttribute("p", "id", atID);
    RootElement->setAttribute("id", "known");
    DeclareNotation("gif");
    DeclareUnparsedEntity("picture", "gif");
    DeclareEntity("text");
  }
};

TEST_P(ValueCheckTest, ReportsEachFindingOfTheType) {
  DeclareAttribute("e", "a", GetParam().Type);
  Attribute("a", GetParam().Value);
  // The result is not checked here because the table mixes accepted and rejected values; the
  // comparison of the lists covers both.
  Validate();
  std::vector<std::string> expected;
  for (const std::string& finding : GetParam().Findings)
    expected.push_back(ValueMessage("a", GetParam().Value, finding));
  EXPECT_EQ(Messages(), expected);
}

// The space before the full stop belongs to the expected text.
const char* const kName = "Attribute's value doesn't match NAME production .";

// A value of the wrong form is still looked up: "1x" as IDREF gets the name finding and then the
// missing ID. With two spaces, "known  known" fails the NAMES form and also gets one missing ID,
// although both names exist. Entity names compare with case, so PICTURE is not picture, and "text"
// is refused because it is declared but not unparsed.
INSTANTIATE_TEST_SUITE_P(
    Types, ValueCheckTest,
    ::testing::Values(
        ValueCase{atID, "1x", {kName}}, ValueCase{atIDREF, "known", {}},
        ValueCase{atIDREF, "1x", {kName, kMissingID}},
        ValueCase{atIDREFS, "known  known", {"Attribute value doesn't match NAMES production .", kMissingID}},
        ValueCase{atENTITY, "picture", {}}, ValueCase{atENTITY, "text", {kMissingEntity}},
        ValueCase{atENTITY, "PICTURE", {kMissingEntity}},
        ValueCase{atENTITIES, "picture nothing", {kMissingEntity}},
        ValueCase{
            atENTITIES, "picture 1x", {"Attribute's value doesn't match NAMES production .", kMissingEntity}},
        ValueCase{atNMTOKEN, "12", {}},
        ValueCase{atNMTOKEN, "a/b", {"Attribute's value doesn't match NMTOKEN production ."}},
        ValueCase{atNMTOKENS, "1 2 3", {}},
        ValueCase{atNMTOKENS, "1 a/b", {"Attribute's value doesn't match TOKENS production ."}},
        ValueCase{atCDATA, "any  thing", {}}));

// The first e lacks both required attributes and the second lacks only "also", which makes three
// findings in declaration order within each element. The implied "may" is absent from both without
// a finding.
TEST_F(AttributeValidationTest, RequiredAttributeMissingNamesTheElement) {
  DeclareAttribute("e", "must", atCDATA, dkRequired);
  DeclareAttribute("e", "may", atCDATA, dkImplied);
  DeclareAttribute("e", "also", atCDATA, dkRequired);
  TXMLElement* element = Child(RootElement, "e");
  element->setAttribute("Must", "v");  // names of present attributes compare exactly here
  Child(RootElement, "e")->setAttribute("must", "v");
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "[Element: \"e\" Attribute: \"must\"]: Element does not contain #REQUIRED attribute.",
                "[Element: \"e\" Attribute: \"also\"]: Element does not contain #REQUIRED attribute.",
                "[Element: \"e\" Attribute: \"also\"]: Element does not contain #REQUIRED attribute."}));
  // A missing attribute has no node, so the finding points to the element that should hold it.
  EXPECT_EQ(Nodes()[0], element);
}

TEST_F(AttributeValidationTest, FixedValueMustMatchExactly) {
  DeclareAttribute("e", "f", atCDATA, dkFixed, "yes");
  Attribute("f", "yes");
  TXMLAttr* wrong = Attribute("f", "YES");
  ExpectOnlyFinding(ValueMessage("f", "YES", "Attribute's value doesn't match the default value \"yes\"."),
                    wrong);
}

// The literal is kept as written while attribute values are normalized: a
// fixed default with references or white space still matches its own value.
TEST_F(AttributeValidationTest, FixedDefaultIsComparedAsANormalizedValue) {
  // Both sides become "x&y z": the reference is expanded and the tab turns into a space. Comparing
  // the raw literal with the value would fail.
  DeclareAttribute("e", "f", atCDATA, dkFixed, "x&amp;y\tz");
  Attribute("f", "x&amp;y\tz");
  // The streamed text is evaluated only when the expectation fails, so Messages()[0] is not read
  // from the empty list of a passing run.
  EXPECT_TRUE(Validate()) << Messages()[0];
}

// Compared with the default once normalized, exactly: a value that only
// reads like the literal does not match.
TEST_F(AttributeValidationTest, FixedDefaultMatchesOnlyItsNormalizedValue) {
  DeclareAttribute("e", "f", atCDATA, dkFixed, "x&amp;y");
  Attribute("f", "x&amp;y");
  // Expands once to "x&amp;y", which looks just like the declared literal, while the default
  // itself normalizes to "x&y". The two differ, so this attribute is the one reported.
  TXMLAttr* literal = Attribute("f", "x&amp;amp;y");
  ExpectOnlyFinding(
      ValueMessage("f", "x&amp;y", "Attribute's value doesn't match the default value \"x&amp;y\"."),
      literal);
}

// The default's expansion is not charged to the document: however much of
// its expansion budget the values used, every run finds the same.
TEST_F(AttributeValidationTest, FixedDefaultWithEntitiesGivesTheSameListOnEveryRun) {
  TGEntityDecl* big = DeclareEntity("big");
  big->SetValue(std::string(100000, 'b'));
  DeclareAttribute("e", "f", atCDATA, dkFixed, "&big;");
  // Ten values of 100000 characters already expand to a million in the document. Repeated runs
  // then reveal a cost that adds up from one run to the next.
  for (int i = 0; i < 10; ++i) Attribute("f", "&big;");
  for (int run = 0; run < 12; ++run) EXPECT_TRUE(Validate()) << "run " << run;
}

// A declared default and whether it fits the form of its attribute type.
struct DefaultCase {
  std::uint8_t Type;
  const char* Default;
  bool Matches;
};

class DefaultCheckTest : public AttributeValidationTest, public ::testing::WithParamInterface<DefaultCase> {};

// Plain and fixed defaults alike, normalized as values of their type are.
TEST_P(DefaultCheckTest, DefaultIsCheckedAgainstItsType) {
  for (const std::uint8_t kind : {dkDefault, dkFixed}) {
    // Two names are needed because both definitions belong to the same e. No e element is created,
    // so the findings come from the declarations alone.
    TAttDef* def =
        DeclareAttribute("e", kind == dkFixed ? "fixed" : "plain", GetParam().Type, kind, GetParam().Default);
    // These types are checked against a list of allowed tokens, here a and b. For NOTATION the
    // tokens are declared as notations too, or the run would add findings about undeclared names.
    if (GetParam().Type == atEnumeration || GetParam().Type == atNOTATION) {
      def->Enumeration = std::make_unique<TEnumeration>();
      def->Enumeration->AddElement("a");
      def->Enumeration->AddElement("b");
      if (GetParam().Type == atNOTATION) {
        DeclareNotation("a");
        DeclareNotation("b");
      }
    }
  }
  if (GetParam().Matches) {
    EXPECT_TRUE(Validate()) << Messages()[0];
    return;
  }
  EXPECT_FALSE(Validate());
  const std::string finding = std::string("\" Default: \"") + GetParam().Default +
                              "\"]: Default value doesn't match the attribute type.";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"[Element: \"e\" Attribute: \"plain" + finding,
                                                  "[Element: \"e\" Attribute: \"fixed" + finding}));
  // The findings point to the definitions, plain before fixed as they were declared.
  const TAttListDecl* list = Doc->getDocumentType()->getAttListDecl("e");
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{list->GetAtt("plain"), list->GetAtt("fixed")}));
}

// White space is normalized first for tokenized types, so " alpha " and " a  b " pass. Only the
// form of a reference is checked: "nowhere" and "x y" pass although no such ID or entity is
// declared, while "34" fails because a name can't start with a digit.
INSTANTIATE_TEST_SUITE_P(
    Types, DefaultCheckTest,
    ::testing::Values(DefaultCase{atCDATA, " any <thing> ", true},
                      DefaultCase{atNMTOKEN, "alpha/beta", false}, DefaultCase{atNMTOKEN, " alpha ", true},
                      DefaultCase{atNMTOKENS, " a  b ", true}, DefaultCase{atIDREF, "34", false},
                      DefaultCase{atIDREFS, "a 3", false}, DefaultCase{atIDREFS, "nowhere", true},
                      DefaultCase{atENTITY, "2orldbook", false}, DefaultCase{atENTITIES, "x y", true},
                      DefaultCase{atEnumeration, "c", false}, DefaultCase{atEnumeration, " b ", true},
                      DefaultCase{atNOTATION, "encarta", false}));

TEST_F(AttributeValidationTest, FindingsStopAtMaxErrors) {
  EXPECT_EQ(TXMLParser(nullptr).MaxErrors, 100000);
  DeclareAttribute("e", "id", atID);
  for (int i = 0; i < 3; ++i) Attribute("id", "x");  // 6 findings in all
  // Four of the six findings are kept and a closing notice is added, so the list has five entries.
  // The notice belongs to no node.
  Parser.MaxErrors = 4;
  EXPECT_FALSE(Validate());
  const std::string duplicate = ValueMessage("id", "x", kDuplicateID);
  EXPECT_EQ(Messages(), (std::vector<std::string>{duplicate, duplicate, duplicate, duplicate,
                                                  "Validation stopped after 4 findings."}));
  EXPECT_EQ(Nodes().back(), nullptr);
  Parser.MaxErrors = 6;  // reached, but nothing is left out
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(), std::vector<std::string>(6, duplicate));
  // Zero means no limit, not that nothing may be reported: all six findings come back and no
  // notice follows.
  Parser.MaxErrors = 0;
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages().size(), 6u);
}

TEST_F(AttributeValidationTest, UndeclaredNotationIsReportedPerAttributeOccurrence) {
  DeclareNotation("gif");
  // "png" is allowed by the list but never declared as a notation. That finding comes up for each
  // format attribute, even for the one whose value is "gif".
  TAttDef* def = DeclareEnumerated("e", "format", atNOTATION, {"gif", "png"});
  Attribute("format", "gif");
  TXMLAttr* other = Attribute("format", "jpeg");
  EXPECT_FALSE(Validate());
  const std::string undeclared = "[DTD]: Notation name \"png\" is not declared.";
  // The second attribute first repeats the undeclared notation and then gets the finding about its
  // own value, since "jpeg" is not in the list.
  EXPECT_EQ(Messages(), (std::vector<std::string>{undeclared, undeclared,
                                                  ValueMessage("format", "jpeg",
                                                               "Improper value of an enumerated "
                                                               "attribute.")}));
  // The undeclared name is reported at its entry in the enumeration, the last one here, and not at
  // the attribute.
  TXMLNode* png = def->Enumeration->GetElements()->getLast();
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{png, png, other}));
}

// Only the case of the first letter differs between "Small" and the declared "small", and that is
// enough for a finding.
TEST_F(AttributeValidationTest, EnumeratedValuesCompareExactly) {
  DeclareEnumerated("e", "size", atEnumeration, {"small", "large"});
  Attribute("size", "large");
  TXMLAttr* wrong = Attribute("size", "Small");
  ExpectOnlyFinding(ValueMessage("size", "Small", "Improper value of an enumerated attribute."), wrong);
}

TEST_F(AttributeValidationTest, AttributeValidatedAloneUsesTheDocumentsIDList) {
  TAttDef* def = DeclareAttribute("e", "ref", atIDREF);
  TXMLAttr* ref = Attribute("ref", "x");
  def->Validate(ref);  // no parser bound: nothing happens
  // A whole-document run binds the parser by itself; a definition called directly needs this done
  // first. There is still no ID list, so "x" counts as missing.
  Doc->Parser = &Parser;
  def->Validate(ref);
  EXPECT_EQ(Messages(), std::vector<std::string>{ValueMessage("ref", "x", kMissingID)});

  // Removes the finding of the previous call, so the final check sees only what the next one adds.
  Parser.Errors->Clear();
  TNodeList ids(Doc);
  ids.appendChild(Doc->createAttribute("id", "x"));
  Doc->IDAttributes = &ids;
  def->Validate(ref);
  // The list is a local variable, so the pointer must be reset before the test ends or the
  // document would keep a dangling one.
  Doc->IDAttributes = nullptr;
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace XMLParser::testing
