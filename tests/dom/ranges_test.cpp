// Range-for over lists and containers, the look-ups by name and the rules
// for iterators when nodes are erased or removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XMLParser/XMLParser.h"
#include "support/DOMError.h"

using namespace XMLParser;

namespace {

// Attributes share root->Nodes with the other nodes and come first, so the full list reads a, B,
// text, x, comment, y, X and the instruction X. The fixture is built anew for each test, so a test
// may change the tree freely.
class Ranges : public ::testing::Test {
 protected:
  // <r a="1" B=""> text <x/><!--c--><y/><X/><?X d?></r>
  void SetUp() override {
    root = document.createElement("r");
    document.setDocumentElement(root);
    root->setAttribute("a", "1");
    root->setAttribute("B", "");
    root->Nodes->appendChild(document.createTextNode("text"));
    for (const char* name : {"x", "y", "X"}) root->appendChild(document.createElement(name));
    // The comment goes in behind the node given. child("x") ignores case and takes the first
    // match, here the lower-case x, which puts the comment between x and y.
    root->insertNode(document.createComment("c"), root->child("x"));
    root->setPI(document.createProcessingInstruction("X", "d"));
  }

  // What a range visits: names, "#3" for a text, "#5" for a comment.
  template <class Range>
  static std::string Visited(const Range& range) {
    std::string result;
    for (const auto* node : range) {
      // The space goes in front of each item but the first, so an empty range gives an empty
      // string.
      if (!result.empty()) result += ' ';
      result += node->Name.empty() ? "#" + std::to_string(node->NodeType) : node->Name.str();
    }
    return result;
  }

  TXMLDocument document;
  // Belongs to the document once setDocumentElement has linked it, so no test deletes it.
  TXMLElement* root = nullptr;
};

TEST_F(Ranges, EachRangeVisitsItsNodesInDocumentOrder) {
  // Through this pointer the const overloads of elements and attributes are chosen, which must
  // visit the same nodes.
  const TXMLElement* constRoot = root;
  // children leaves out the attributes, and elements leaves out text, comment and instruction too.
  // A name filter ignores case unless the method ends in Exact. So children("x") gives x, X and
  // the instruction X, while elements("x") gives just x and X.
  struct Case {
    std::string got, expected;
  } cases[] = {
      {Visited(*root->Nodes), "a B #3 x #5 y X X"}, {Visited(root->Nodes), "a B #3 x #5 y X X"},
      {Visited(root->children()), "#3 x #5 y X X"}, {Visited(root->children("x")), "x X X"},
      {Visited(root->childrenExact("X")), "X X"},   {Visited(root->elements()), "x y X"},
      {Visited(root->elements("X")), "x X"},        {Visited(root->elementsExact("x")), "x"},
      {Visited(root->attributes()), "a B"},         {Visited(constRoot->elements("x")), "x X"},
      {Visited(constRoot->attributes()), "a B"},    {Visited(document.elements()), "r"},
      {Visited(root->elements("none")), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(Ranges, IteratorsAreForwardIterators) {
  auto range = root->elements();
  std::vector<TXMLElement*> copied(range.begin(), range.end());
  ASSERT_EQ(copied.size(), 3u);
  // getChild counts elements from 1 and passes over text and comment: 1 is x, 2 is y, 3 is X.
  EXPECT_EQ(copied[0], root->getChild(1));
  auto it = range.begin();
  // The postfix form must return a copy that stays on x while it moves on to y.
  auto before = it++;
  EXPECT_EQ(*before, copied[0]);
  EXPECT_EQ(*it, copied[1]);
  TNodeRange<const TXMLElement>::iterator constIt = range.begin();  // converts to const
  EXPECT_EQ(*constIt, copied[0]);
  EXPECT_FALSE(range.empty());
  EXPECT_TRUE(root->elements("none").empty());
  // front of an empty range is null, so it can be asked without testing empty first.
  EXPECT_EQ(root->elements("none").front(), nullptr);
}

TEST_F(Ranges, LookupsFollowTheLibraryNameRuleAndTheExactOne) {
  // child ignores case and takes the first match, so "X" gives the earlier x. childExact passes
  // over x and y and reaches the third element.
  EXPECT_EQ(root->child("X"), root->getChild(1));
  EXPECT_EQ(root->childExact("X"), root->getChild(3));
  EXPECT_EQ(root->child("none"), nullptr);
  EXPECT_EQ(root->attribute("b"), root->getAttributeNode("B"));
  EXPECT_EQ(root->attributeExact("b"), nullptr);
  EXPECT_TRUE(root->hasAttribute("b"));
  EXPECT_FALSE(root->hasAttributeExact("b"));
  EXPECT_FALSE(root->hasAttribute("c"));
  // A missing attribute and an empty one differ.
  ASSERT_NE(root->attribute("B"), nullptr);
  EXPECT_EQ(root->attribute("B")->Value, "");
  EXPECT_EQ(root->attribute("c"), nullptr);
  EXPECT_EQ(root->attributeValue("a"), "1");
  // attributeValue gives an empty string for a missing attribute as well, so the two cases can be
  // told apart with attribute or hasAttribute but not with this call.
  EXPECT_EQ(root->attributeValue("c"), "");
  EXPECT_EQ(document.child("R"), root);
}

TEST_F(Ranges, EraseGivesTheIteratorAfterTheErasedNode) {
  auto range = root->children();
  // The header has no increment: erase already returns the next position, and a further step would
  // pass over the node behind each erased one. Here x, y and X go, while text, comment and
  // instruction are stepped over with std::next.
  for (auto it = range.begin(); it != range.end();) {
    it = (*it)->NodeType == ELEMENT_NODE ? range.erase(it) : std::next(it);
  }
  EXPECT_EQ(Visited(root->children()), "#3 #5 X");
  // Attributes stand in the same list but outside children(), so the loop did not reach them.
  EXPECT_EQ(Visited(root->attributes()), "a B");

  // The list's own begin starts at the attribute a, unlike children(). Erasing it must also move
  // FirstNode on to B.
  auto all = root->Nodes->begin();
  all = root->Nodes->erase(all);  // the first node of the list
  EXPECT_EQ((*all)->Name.str(), "B");
  EXPECT_EQ(root->Nodes->FirstNode, *all);
}

TEST_F(Ranges, ErasingOneNodeLeavesIteratorsToOtherNodesValid) {
  auto range = root->elements();
  auto first = range.begin();
  // Taken before y is erased, to show that an iterator behind the erased node stays usable.
  auto third = std::next(first, 2);
  range.erase(std::next(first));
  EXPECT_EQ((*first)->Name.str(), "x");
  EXPECT_EQ((*third)->Name.str(), "X");
  // Stepping follows the present links, so from x the walk now reaches X directly.
  EXPECT_EQ(*std::next(first), *third);
  // A node inserted after the current one is met by the walk.
  root->insertNode(document.createElement("z"), *first);
  EXPECT_EQ((*std::next(first))->Name.str(), "z");
}

TEST_F(Ranges, EraseRefusesANodeOfAnotherList) {
  // This element names the same document but has a list of its own, so the refusal must depend on
  // the list and not on the document.
  TXMLElement other("o", &document);
  other.appendChild(document.createElement("p"));
  auto foreign = other.elements().begin();
  auto range = root->elements();
  // The error must come before anything is unlinked: p is still in its own list afterwards.
  EXPECT_EQ(XMLParserTest::DOMErrorOf([&] { range.erase(foreign); }).Code, NOT_FOUND_ERR);
  EXPECT_EQ(Visited(other.elements()), "p");
}

TEST_F(Ranges, ListsWithoutAnOwnerEraseToo) {
  std::unique_ptr<TDocumentFragment> fragment(document.createDocumentFragment());
  fragment->Nodes->appendChild(document.createTextNode("t"));
  fragment->Nodes->appendChild(document.createComment("c"));
  // With the text gone the comment is first, so the returned iterator and FirstNode must agree.
  auto it = fragment->Nodes->erase(fragment->Nodes->begin());
  EXPECT_EQ((*it)->NodeType, COMMENT_NODE);
  EXPECT_EQ(fragment->Nodes->FirstNode, *it);
}

TEST_F(Ranges, ConstNodesNavigateAsChangeableOnesDo) {
  const TXMLNode* x = root->child("x");
  const TXMLElement* constX = root->child("x");
  // nextSibling and previousSibling stop at elements alone. From x the next is y, past the
  // comment, and there is none before it although a text stands there. next and previous step over
  // nodes of any type, so next() is the comment and next(2) is y.
  EXPECT_EQ(constX->nextSibling(), root->getChild(2));
  EXPECT_EQ(constX->previousSibling(), nullptr);
  EXPECT_EQ(x->next()->NodeType, COMMENT_NODE);
  EXPECT_EQ(x->next(2), root->getChild(2));
  EXPECT_EQ(x->previous()->NodeType, TEXT_NODE);
  EXPECT_EQ(x->nextSibling(), root->getChild(2));
  EXPECT_EQ(x->parent(), root);
  EXPECT_EQ(root->parent(), &document);
}

// Appending, walking and erasing 100000 siblings must work by loops. A recursion with one call per
// sibling could use up the stack at this length.
TEST(RangeWalks, LongSiblingChainsNeedNoStack) {
  TXMLDocument document;
  TXMLElement* root = document.createElement("r");
  document.setDocumentElement(root);
  for (int i = 0; i < 100000; ++i) root->appendChild(document.createElement("e"));
  std::size_t count = 0;
  for (const TXMLElement* e : root->elements("e")) count += e != nullptr ? 1 : 0;
  EXPECT_EQ(count, 100000u);
  auto range = root->elements();
  // Each round erases the present first element and goes on from the returned iterator until the
  // range is empty.
  for (auto it = range.begin(); it != range.end();) it = range.erase(it);
  EXPECT_FALSE(root->hasChild());
}

}  // namespace
