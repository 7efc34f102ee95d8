/*
 * Checks the findings about a document as a whole: version, document type, root element, external
 * ID, duplicate declarations, standalone and notations of unparsed entities. A run first goes
 * through conditions that end it at once, such as a bad version or an absent document type; later
 * findings are collected side by side. The tests set up one condition each and compare the
 * messages and the nodes they point to. A run on a document starts a fresh list, while validating
 * a null document appends to the old one. Two tests write to the error list or document state
 * across several runs, so the order of their steps matters.
 */
#include <cstdio>
#include <fstream>

#include "ValidationFixture.h"

namespace XMLParser::testing {
namespace {

class DocumentValidationTest : public ValidationTest {};

TEST_F(DocumentValidationTest, NilDocumentIsReportedWithoutClearingTheList) {
  Root("undeclared");
  EXPECT_FALSE(Validate());
  ASSERT_EQ(Messages(), std::vector<std::string>{"[XML]: Document type declaration not found."});

  TXMLDocument* none = nullptr;
  // With no document to work on, the earlier finding stays and the new one is added after it,
  // without a node.
  EXPECT_FALSE(Parser.Validate(none));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"[XML]: Document type declaration not found.",
                                                  "[XML]: The document is empty."}));
  EXPECT_EQ(Nodes()[1], nullptr);
}

// Version is stored in the document as given. Message is the one finding expected.
struct PrologueCase {
  const char* Version;
  bool WithDocType;
  const char* Message;
};

class PrologueTest : public DocumentValidationTest, public ::testing::WithParamInterface<PrologueCase> {};

// Each of these ends the validation at once: the undeclared root element is
// never looked at.
TEST_P(PrologueTest, StopsAtTheFirstDocumentLevelFinding) {
  Doc->setVersion(GetParam().Version);
  // The name "other" differs from the root's and the root is not declared, so a run that went on
  // would report more than one finding.
  if (GetParam().WithDocType) DocType("other");
  Root("undeclared");
  ExpectOnlyFinding(GetParam().Message, Doc);
}

// Blank text counts as no version at all. Otherwise the text must be exactly 1.0: the leading
// space in " 1.0" is not trimmed, and the message quotes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrologueTest,
    ::testing::Values(
        PrologueCase{"", true, "[XML]: The document does not have a proper version declaration."},
        PrologueCase{" \t", true, "[XML]: The document does not have a proper version declaration."},
        PrologueCase{" 1.0", true, "[XML]: Unsupported version number \" 1.0\"."},
        PrologueCase{"1.1", true, "[XML]: Unsupported version number \"1.1\"."},
        PrologueCase{"1.0", false, "[XML]: Document type declaration not found."}));

TEST_F(DocumentValidationTest, MissingRootElementStopsTheDocumentTypeChecks) {
  DocType("root");
  // The duplicate would be reported if the declarations were still checked, so a single finding
  // proves that the run stopped earlier.
  DeclareElement("a", ctANY);
  DeclareElement("a", ctANY);
  ExpectOnlyFinding("[XML]: Root element not found.", Doc);
}

TEST_F(DocumentValidationTest, ValidDocumentLeavesTheListEmptyAndTheIDListFreed) {
  DocType("ROOT");  // root names compare without case
  DeclareElement("root", ctEMPTY);
  Root("root");
  EXPECT_TRUE(Validate());
  EXPECT_TRUE(Messages().empty());
  // The parser stays bound to the document after a run, unlike the ID list, which is gone.
  EXPECT_EQ(Doc->Parser, &Parser);
  EXPECT_EQ(Doc->IDAttributes, nullptr);
}

// A document element of a class of its own: its Validate runs, with the
// document's ID attributes in place, and adds to the findings.
class TRecordingRoot : public TXMLElement {
 public:
  using TXMLElement::TXMLElement;
  // The IDs are copied before the base class runs, so IDsSeen shows what was already collected
  // when validation of the root began. The list may be absent, and then nothing is recorded.
  void Validate() override {
    const TNodeList* ids = OwnerDocument->IDAttributes;
    for (const TXMLNode* id = ids ? ids->getFirst() : nullptr; id; id = id->NextNode)
      IDsSeen.push_back(id->Value);
    TXMLElement::Validate();
  }
  std::vector<std::string> IDsSeen;
};

TEST_F(DocumentValidationTest, DocumentElementOfItsOwnClassRunsItsOwnValidate) {
  DocType();
  DeclareElement("root", ctANY);
  DeclareAttribute("root", "id", atID);
  // Gives x an ID attribute without declaring the element x itself. Its ID is still collected,
  // while the element gets the finding that it is not declared.
  DeclareAttribute("x", "id", atID);
  auto* root = new TRecordingRoot("root", Doc);
  Doc->setDocumentElement(root);
  root->setAttribute("id", "a");
  Child(root, "x")->setAttribute("id", "b");
  EXPECT_FALSE(Validate());
  // "b" belongs to the child, so the whole tree was searched for IDs before the root was
  // validated.
  EXPECT_EQ(root->IDsSeen, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"[Element \"x\"]: Element is not declared."});
  EXPECT_EQ(Doc->IDAttributes, nullptr);
}

// The finding points to the document type, where the name was declared, and not to the root
// element.
TEST_F(DocumentValidationTest, RootNameMismatchNamesTheDocumentType) {
  TDocumentType* documentType = DocType("book");
  DeclareElement("root", ctANY);
  Root("root");
  ExpectOnlyFinding("[DTD]: Root name \"book\" in declaration does not match root name \"root\" in document.",
                    documentType);
}

TEST_F(DocumentValidationTest, ExternalIDMustNameAnExistingFile) {
  // An empty file is enough, since only its presence matters here. It is created in the working
  // directory and removed at the end.
  std::ofstream("present.dtd") << "";
  TDocumentType* documentType = DocType();
  DeclareElement("root", ctANY);
  Root();
  // Set directly: storing the system literal would load the file at once.
  documentType->SystemLiteral = "missing.dtd";
  ExpectOnlyFinding("[DTD]: Can't retrieve DTD from external ID.", documentType);

  // One existing file suffices: the system literal still names a missing file here, and the next
  // step swaps the roles of the two.
  documentType->PublicLiteral = "present.dtd";
  EXPECT_TRUE(Validate());
  documentType->PublicLiteral = "missing-too.dtd";
  documentType->SystemLiteral = "present.dtd";
  EXPECT_TRUE(Validate());
  std::remove("present.dtd");
}

// Each declaration is reported once for each other one of the same name: three a's give 3 * 2 = 6
// findings and two b's give 2 * 1 = 2, eight in all. They follow the order of declaration, a1, b1,
// a2, b2, a3.
TEST_F(DocumentValidationTest, EachDuplicateDeclarationGetsOneFindingPerFurtherDeclaration) {
  DocType();
  DeclareElement("root", ctANY);
  TElementDecl* a1 = DeclareElement("a", ctANY);
  TElementDecl* b1 = DeclareElement("b", ctANY);
  TElementDecl* a2 = DeclareElement("a", ctANY);
  TElementDecl* b2 = DeclareElement("b", ctANY);
  TElementDecl* a3 = DeclareElement("a", ctANY);
  DeclareElement("A", ctANY);  // exact comparison: not a duplicate of a
  Root();
  EXPECT_FALSE(Validate());
  const std::string a = "[DTD]: Element \"a\" is declared more than once.";
  const std::string b = "[DTD]: Element \"b\" is declared more than once.";
  EXPECT_EQ(Messages(), (std::vector<std::string>{a, a, b, a, a, b, a, a}));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{a1, a1, b1, a2, a2, b2, a3, a3}));
}

TEST_F(DocumentValidationTest, StandaloneDocumentGetsOneFindingPerExternalEntity) {
  DocType();
  DeclareElement("root", ctANY);
  DeclareEntity("internal");
  // One general and one parameter entity are made external; both kinds count, and the internal one
  // does not.
  DeclareEntity("external")->SetInternal(false);
  auto* parameter = new TPEntityDecl("param", Doc);
  Doc->getDocumentType()->SetEntityDecl(parameter);
  parameter->SetInternal(false);
  Root();

  // External entities are no problem as long as the document does not claim to be standalone.
  Doc->setStandalone(false);
  EXPECT_TRUE(Validate());

  Doc->setStandalone(true);
  EXPECT_FALSE(Validate());
  const std::string message = "[XML]: Wrong document standalone declaration.";
  EXPECT_EQ(Messages(), (std::vector<std::string>{message, message}));
  // Both findings point to the standalone attribute that makes the claim, not to the entities, so
  // they can't be told apart.
  TXMLNode* standalone = Doc->getAttributeNode("standalone");
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{standalone, standalone}));
}

TEST_F(DocumentValidationTest, UnparsedEntityNeedsAnExactlyDeclaredNotation) {
  DocType();
  DeclareElement("root", ctANY);
  DeclareNotation("gif");
  DeclareUnparsedEntity("good", "gif");
  // Differs from the declared "gif" only in case, which is enough for a finding. The parsed entity
  // has no notation and is left alone.
  TGEntityDecl* bad = DeclareUnparsedEntity("bad", "GIF");
  DeclareEntity("parsed");
  Root();
  ExpectOnlyFinding("[Unparsed entity declaration: \"bad\"]: Notation name \"GIF\" is not declared.", bad);
}

TEST_F(DocumentValidationTest, ValidatingTwiceGivesTheSameListAndParallelNameList) {
  TDocumentType* documentType = DocType("book");
  TXMLElement* root = Root();
  Child(root, "x");
  EXPECT_FALSE(Validate());
  // Copied, because the second run replaces the contents of the error list.
  const std::vector<std::string> first = Messages();
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(), first);
  EXPECT_EQ(
      first,
      (std::vector<std::string>{
          "[DTD]: Root name \"book\" in declaration does not match root name \"root\" in document.",
          "[Element \"root\"]: Element is not declared.", "[Element \"x\"]: Element is not declared."}));

  TXMLDocument* none = nullptr;
  Parser.Validate(none);  // appends an error without a node
  TStringList messages;
  TStringList names;
  Parser.Errors->CreateMessagesList(&messages);
  Parser.Errors->CreateNodesList(&names);
  // Three findings from the last run plus the one for the null document. The entry without a node
  // still gets an empty name; leaving it out would make the two lists differ in length and break
  // the pairing by index.
  ASSERT_EQ(messages.Count(), 4);
  ASSERT_EQ(names.Count(), 4);
  EXPECT_EQ(messages[3], "[XML]: The document is empty.");
  EXPECT_EQ(names[0], documentType->getName());
  EXPECT_EQ(names[1], "root");
  EXPECT_EQ(names[2], "x");
  EXPECT_EQ(names[3], "");
}

}  // namespace
}  // namespace XMLParser::testing
