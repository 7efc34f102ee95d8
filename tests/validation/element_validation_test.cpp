/*
 * Checks the findings about elements: undeclared names, content that breaks the declared model,
 * and attributes without a definition. Each test declares element types, builds a tree under the
 * root p, validates, and compares the messages with the nodes they belong to. A run visits an
 * element, then its attributes, then its children, so the expected lists follow document order.
 * EMPTY, MIXED, CHILDREN and ANY content each have their own rules and tests. The last test
 * validates a single element without a document run and therefore binds the parser by hand.
 */
#include "ValidationFixture.h"

namespace XMLParser::testing {
namespace {

class ElementValidationTest : public ValidationTest {
 protected:
  // Only the document type's name is set, so it agrees with a root p. The declaration of p is left
  // to the tests because its content model is what they vary.
  ElementValidationTest() { DocType("p"); }
};

// The child b of a is reported before a's sibling c, and the text node between them is passed
// over. An undeclared element does not stop the walk: b is reached through the undeclared a.
TEST_F(ElementValidationTest, WalksTheElementTreeInPreOrder) {
  DeclareElement("p", ctANY);
  TXMLElement* root = Root("p");
  TXMLElement* a = Child(root, "a");
  TXMLElement* b = Child(a, "b");
  root->setCharData(Doc->createTextNode("text"));
  TXMLElement* c = Child(root, "c");
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"[Element \"a\"]: Element is not declared.",
                                                  "[Element \"b\"]: Element is not declared.",
                                                  "[Element \"c\"]: Element is not declared."}));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{a, b, c}));
}

TEST_F(ElementValidationTest, DeclarationsAreFoundWithoutRegardToCase) {
  DeclareElement("P", ctANY);
  Root("p");
  EXPECT_TRUE(Validate());
}

// What also becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores. Add puts the one piece of content into the root; a plain function pointer is enough
// because the lambdas capture nothing.
struct EmptyCase {
  const char* What;
  void (*Add)(TXMLDocument*, TXMLElement*);
  bool Allowed;
};

class EmptyContentTest : public ElementValidationTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyContentTest, OnlyAttributesAreAllowed) {
  DeclareElement("p", ctEMPTY);
  // The child e and the attribute a are both declared, so neither can cause a finding other than
  // the one about EMPTY content.
  DeclareElement("e", ctEMPTY);
  DeclareAttribute("p", "a", atCDATA);
  TXMLElement* root = Root("p");
  GetParam().Add(Doc, root);
  if (GetParam().Allowed) {
    EXPECT_TRUE(Validate());
  } else {
    ExpectOnlyFinding("[Element \"p\"]: Element declared as EMPTY can not have a content.", root);
  }
}

// Even a comment or a processing instruction counts as content of an EMPTY element.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EmptyContentTest,
    ::testing::Values(
        EmptyCase{"nothing", [](TXMLDocument*, TXMLElement*) {}, true},
        EmptyCase{"comment", [](TXMLDocument* d, TXMLElement* e) { e->setComment(d->createComment("c")); },
                  false},
        EmptyCase{"attribute", [](TXMLDocument*, TXMLElement* e) { e->setAttribute("a", "v"); }, true},
        EmptyCase{"text", [](TXMLDocument* d, TXMLElement* e) { e->setCharData(d->createTextNode("t")); },
                  false},
        EmptyCase{"cdata", [](TXMLDocument* d, TXMLElement* e) { e->setCData(d->createCDATASection("t")); },
                  false},
        EmptyCase{"pi",
                  [](TXMLDocument* d, TXMLElement* e) { e->setPI(d->createProcessingInstruction("t", "")); },
                  false},
        EmptyCase{"child", [](TXMLDocument* d, TXMLElement* e) { e->appendChild(d->createElement("e")); },
                  false}),
    [](const ::testing::TestParamInfo<EmptyCase>& testCase) { return std::string(testCase.param.What); });

TEST_F(ElementValidationTest, MixedContentChecksEachChildAndAcceptsProcessingInstructions) {
  auto* decl = new TElementDecl("p", ctMIXED, Doc);
  decl->GetContentModel()->AddElement("a", ocOnce);
  // The nested group shows that allowed names are gathered from the whole model, not just from its
  // top level. For mixed content neither order nor number matters: b comes after x here and is
  // accepted.
  auto* group = new TContentModel(ctCHILDREN);  // names at any depth count
  group->AddElement("b", ocOnce);
  decl->GetContentModel()->AddElement(group);
  Doc->getDocumentType()->setElementDecl(decl);
  DeclareElement("a", ctANY);
  DeclareElement("b", ctANY);
  // Declared as an element but absent from the model of p, so the finding is about its place and
  // not about a missing declaration.
  DeclareElement("x", ctANY);

  TXMLElement* root = Root("p");
  root->setCharData(Doc->createTextNode("text"));
  Child(root, "A");  // the model's names compare without case
  TXMLElement* x = Child(root, "x");
  Child(root, "b");
  root->setPI(Doc->createProcessingInstruction("target", "data"));
  EXPECT_FALSE(Validate());
  // This validates once more, so the single finding must also be the same on a second run.
  ExpectOnlyFinding("[Element \"x\"]: Element is not declared as a child of \"p\".", x);
}

// Text is not allowed in CHILDREN content, and b is missing from the sequence. The two checks are
// independent: the first finding does not suppress the second, and both point to the parent.
TEST_F(ElementValidationTest, ChildrenContentGetsBothFindings) {
  DeclareChildren("p", "(a,b)");
  DeclareElement("a", ctEMPTY);
  TXMLElement* root = Root("p");
  Child(root, "a");
  root->setCharData(Doc->createTextNode("text"));
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"[Element \"p\"]: Element declared as CHILDREN has improper content.",
                                      "[Element \"p\"]: Content of the element does not match its "
                                      "declaration."}));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{root, root}));
}

// These nodes stand before, between and after the children and neither count as improper content
// nor disturb the sequence a, b.
TEST_F(ElementValidationTest, ChildrenContentAcceptsProcessingInstructionsAndComments) {
  DeclareChildren("p", "(a,b)");
  DeclareElement("a", ctEMPTY);
  DeclareElement("b", ctEMPTY);
  TXMLElement* root = Root("p");
  root->setPI(Doc->createProcessingInstruction("t", "d"));
  Child(root, "a");
  root->setComment(Doc->createComment("c"));
  Child(root, "b");
  root->setPI(Doc->createProcessingInstruction("t", "d"));
  EXPECT_TRUE(Validate());
}

TEST_F(ElementValidationTest, AnyContentAndDeclarationWithoutModelAcceptEverything) {
  DeclareElement("p", ctANY);
  // Built without a content type, unlike the other declarations, so there is no model that the
  // text in q could break.
  Doc->getDocumentType()->setElementDecl(new TElementDecl("q", Doc));
  TXMLElement* root = Root("p");
  root->setPI(Doc->createProcessingInstruction("t", "d"));
  root->setCharData(Doc->createTextNode("text"));
  TXMLElement* q = Child(root, "q");
  q->setCharData(Doc->createTextNode("text"));
  EXPECT_TRUE(Validate());
}

// The attribute list of p covers KNOWN, so only "other" is reported there. An element type without
// a list allows no attributes at all, and xml:space is no exception. For an undeclared element the
// attributes are not examined.
TEST_F(ElementValidationTest, AttributesOfADeclaredElementWithoutAttributeListAreUndeclared) {
  DeclareElement("p", ctANY);
  DeclareElement("q", ctANY);
  DeclareAttribute("p", "known", atCDATA);
  TXMLElement* root = Root("p");
  root->setAttribute("KNOWN", "v");  // definitions are found without regard to case
  root->setAttribute("other", "v");
  TXMLElement* q = Child(root, "q");
  q->setAttribute("free", "v");
  q->setAttribute("xml:space", "preserve");
  TXMLElement* undeclared = Child(root, "undeclared");
  undeclared->setAttribute("free", "v");  // only "Element is not declared."
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[Element: \"p\" Attribute: \"other\"]: Attribute is not declared.",
                            "[Element: \"q\" Attribute: \"free\"]: Attribute is not declared.",
                            "[Element: \"q\" Attribute: \"xml:space\"]: Attribute is not declared.",
                            "[Element \"undeclared\"]: Element is not declared.",
                        }));
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{root->getAttributeNode("other"), q->getAttributeNode("free"),
                                             q->getAttributeNode("xml:space"), undeclared}));
}

// One root breaks several rules at once to fix the order: content model, missing required
// attributes, attributes that are present, then children. Missing attributes come before present
// ones although x was set on the element.
TEST_F(ElementValidationTest, ElementFindingsPrecedeAttributeFindingsAndChildren) {
  DeclareChildren("p", "(a)");
  DeclareAttribute("p", "id", atID, dkRequired);
  TXMLElement* root = Root("p");
  root->setAttribute("x", "1");
  TXMLElement* b = Child(root, "b");
  EXPECT_FALSE(Validate());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "[Element \"p\"]: Content of the element does not match its declaration.",
                "[Element: \"p\" Attribute: \"id\"]: Element does not contain #REQUIRED attribute.",
                "[Element: \"p\" Attribute: \"x\"]: Attribute is not declared.",
                "[Element \"b\"]: Element is not declared."}));
  // The content and the missing attribute are both reported at the root; only x has an attribute
  // node to point to.
  EXPECT_EQ(Nodes(), (std::vector<TXMLNode*>{root, root, root->getAttributeNode("x"), b}));
}

TEST_F(ElementValidationTest, VeryDeepTreesValidate) {
  DeclareChildren("p", "(p?)");
  TXMLElement* element = Root("p");
  // The root and 9999 descendants make a chain of 10000 p elements. A walk that used much stack
  // for each level could run out here.
  for (int depth = 1; depth < 10000; ++depth) element = Child(element, "p");
  Child(element, "x");
  EXPECT_FALSE(Validate());
  // Each p with a single p below it fits "(p?)". Only the deepest one holds x instead, so it gets
  // the content finding and x the other.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"[Element \"p\"]: Content of the element does not match its "
                                      "declaration.",
                                      "[Element \"x\"]: Element is not declared."}));
}

TEST_F(ElementValidationTest, ElementValidatedAloneReportsOnlyWithABoundParser) {
  DeclareChildren("p", "(a)");
  DeclareAttribute("p", "ref", atIDREF);
  TXMLElement* root = Root("p");
  root->setAttribute("ref", "nowhere");
  root->Validate();  // no parser bound: nothing to report to
  // The same holds when the declaration is called directly with the element: without a parser it
  // returns quietly.
  Doc->getDocumentType()->getElementDecl("p")->Validate(root);
  // Validating an element alone must not bind a parser as a side effect.
  EXPECT_EQ(Doc->Parser, nullptr);

  Doc->Parser = &Parser;  // no ID list: no ID exists
  root->Validate();
  // The required a is missing from p, and the reference has no ID to match. Content is again
  // reported before the attribute.
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[Element \"p\"]: Content of the element does not match its declaration.",
                            "[Element: \"p\" Attribute: \"ref\" Value: \"nowhere\"]: The value of an IDREF "
                            "Attribute matches the value of a nonexisting ID attribute."}));
}

}  // namespace
}  // namespace XMLParser::testing
