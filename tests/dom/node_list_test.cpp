/*
 * Checks that a node list keeps its links, parents and change count right while nodes are looked
 * up, linked, moved and taken out. Linking hands a node to the list, which gives it the list's
 * owner as parent; removing or replacing hands the old node back to the caller. Most tests share a
 * fixture of two lists with owners and one without, and compare the names in the lists as strings.
 * The refusal tests take such a string before and after each call, since a refused operation must
 * leave the lists as they were. The last tests do the same with nested elements, where a link
 * could close a circle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "dom/ListProbe.h"
#include "support/DOMError.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// The caller owns the node until a list takes it. The name look-up in removeChild needs the type
// code as well, so tests that remove by name pass the same 24.
TXMLNode* plain(const std::string& name, std::uint8_t type = 24) { return new TXMLNode(name, type, nullptr); }

}  // namespace

TEST(NodeList, EmptyList) {
  // With no nodes in the list, look-ups by type, position or name give null and do not raise.
  const TNodeList list(nullptr);
  EXPECT_EQ(list.getRoot(0), nullptr);
  EXPECT_EQ(list.item(1, 0), nullptr);
  EXPECT_EQ(list.length(), 0);
  EXPECT_FALSE(list.hasChildNodes());
  EXPECT_EQ(list.getChild("a", 0), nullptr);
}

TEST(NodeList, TypedLookupsStepBySameTypeCode) {
  TNodeList list(nullptr);
  TXMLNode* attrA = plain("A", ATTRIBUTE_NODE);
  TXMLNode* text = plain("", TEXT_NODE);
  TXMLNode* e1 = plain("E1", ELEMENT_NODE);
  TXMLNode* attrB = plain("Bee", ATTRIBUTE_NODE);
  TXMLNode* e2 = plain("E2", ELEMENT_NODE);
  for (TXMLNode* node : {attrA, text, e1, attrB, e2}) list.appendChild(node);
  EXPECT_EQ(list.getRoot(ELEMENT_NODE), e1);
  // Type code 0 sets no type for the search, so the first node of the list is the answer, here an
  // attribute.
  EXPECT_EQ(list.getRoot(0), attrA);
  // Positions count from 1 among the nodes of the type asked for: E2 is the second element though
  // it is the fifth node. Past the last match the result is null, and position 0 gives the first
  // match too.
  EXPECT_EQ(list.item(2, ELEMENT_NODE), e2);
  EXPECT_EQ(list.item(3, ELEMENT_NODE), nullptr);
  EXPECT_EQ(list.item(0, ELEMENT_NODE), e1);
  // With type 0 the search starts at the first node and then steps by that node's type. From A it
  // passes over the text and E1 and reaches Bee.
  EXPECT_EQ(list.item(2, 0), attrB);
  // Five nodes are linked, yet the length is 2, so length is no bound for a walk along the raw
  // chain.
  EXPECT_EQ(list.length(), 2);
  // Names are compared without regard to case, but the type code must match: E1 is an element and
  // is not found as an attribute.
  EXPECT_EQ(list.getChild("bEE", ATTRIBUTE_NODE), attrB);
  EXPECT_EQ(list.getChild("E1", ATTRIBUTE_NODE), nullptr);
  EXPECT_EQ(list.getChild("e1", ELEMENT_NODE), e1);
}

// The lists count their changes, so that the tests see which operations
// change links.
class NodeLists : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the lists are ready to take nodes. Each list owns
  // the nodes it is given here.
  NodeLists() {
    for (const char* name : {"n1", "n2", "n3"}) first.appendChild(plain(name));
    second.appendChild(plain("m1"));
    ownerless.appendChild(plain("o1"));
  }

  // Index 0 is the first node, because next(0) returns the node itself. The list must not be
  // empty, as the call goes through its first node.
  TXMLNode* at(const TNodeList& list, int index) const { return list.getFirst()->next(index); }

  // The bars keep the three lists apart, so a node that moved from one list to another changes the
  // string.
  std::string state() const { return NamesOf(first) + "|" + NamesOf(second) + "|" + NamesOf(ownerless); }

  void expectAllConsistent() const {
    ExpectConsistent(first);
    ExpectConsistent(second);
    ExpectConsistent(ownerless);
  }

  // The document and the owners are declared before the lists and are therefore destroyed after
  // them. The lists hold plain pointers to their owners, so keep this order.
  TXMLDocument document;
  TXMLNode owner1{"owner1", 24, nullptr};
  TXMLNode owner2{"owner2", 24, nullptr};
  TCountedNodeList first{nullptr, &owner1};
  TCountedNodeList second{nullptr, &owner2};
  // Nodes in this list are linked but have a null ParentNode. A null parent therefore does not
  // show that a node is free; isLinked does.
  TNodeList ownerless{nullptr};
  // These two are in no list and belong to the fixture. A test that really links one must release
  // it first, or it would have two owners.
  std::unique_ptr<TXMLNode> loose{plain("free")};
  std::unique_ptr<TXMLNode> stray{plain("stray")};
};

TEST_F(NodeLists, AppendLinksAtTheEnd) {
  TNodeList list(&document, &owner1);
  TXMLNode* node = plain("x");
  list.appendChild(node);
  EXPECT_EQ(node->ParentNode, &owner1);
  EXPECT_EQ(node->OwnerDocument, &document);
  EXPECT_TRUE(node->isLinked());
  EXPECT_EQ(ownerless.getFirst()->ParentNode, nullptr);
  EXPECT_EQ(NamesOf(first), "n1 n2 n3");
  expectAllConsistent();
}

TEST_F(NodeLists, InsertAtBothEnds) {
  first.insertBefore(plain("before"), first.getFirst());
  first.insertAfter(plain("after"), first.getLast());
  // A null reference means the end of the list, for insertBefore and insertAfter alike.
  first.insertBefore(plain("nilBefore"), nullptr);
  first.insertAfter(plain("nilAfter"), nullptr);
  // The list now reads before, n1, n2, n3 and so on, so index 2 is n2 and mid goes in front of it.
  // That moves n2 to index 3, where the next line finds it and puts mid2 behind it.
  first.insertBefore(plain("mid"), at(first, 2));
  first.insertAfter(plain("mid2"), at(first, 3));
  EXPECT_EQ(NamesOf(first), "before n1 mid n2 mid2 n3 after nilBefore nilAfter");
  ExpectConsistent(first);
}

TEST_F(NodeLists, InsertGivesTheNodeTheListsDocument) {
  TNodeList list(&document, &owner1);
  list.appendChild(plain("ref"));
  TXMLNode* before = plain("before");
  TXMLNode* after = plain("after");
  // The new nodes were made without a document and take the list's. After this line the first node
  // is "before", so the next insertion is made relative to that one.
  list.insertBefore(before, list.getFirst());
  list.insertAfter(after, list.getFirst());
  EXPECT_EQ(before->OwnerDocument, &document);
  EXPECT_EQ(after->OwnerDocument, &document);
}

TEST_F(NodeLists, RemovalMovesTheEnds) {
  // removeChild gives the node back to the caller, and the unique_ptr frees it at the end of the
  // test.
  std::unique_ptr<TXMLNode> firstNode(first.removeChild(first.getFirst()));
  std::unique_ptr<TXMLNode> lastNode(first.removeChild(first.getLast()));
  EXPECT_EQ(NamesOf(first), "n2");
  EXPECT_EQ(firstNode->ParentNode, nullptr);
  EXPECT_FALSE(lastNode->isLinked());
  EXPECT_EQ(firstNode->NextNode, nullptr);
  EXPECT_EQ(lastNode->PreviousNode, nullptr);
  // n2 is both first and last by now, so taking it out has to clear both ends of the list.
  std::unique_ptr<TXMLNode> only(first.removeChild(first.getFirst()));
  EXPECT_EQ(first.getFirst(), nullptr);
  EXPECT_EQ(first.getLast(), nullptr);
}

TEST_F(NodeLists, RemoveByNameIgnoresCase) {
  // The name matches without regard to case, while the type code 24 is the one these nodes were
  // made with.
  std::unique_ptr<TXMLNode> removed(first.removeChild("N2", 24));
  EXPECT_EQ(removed->Name, "n2");
  EXPECT_EQ(NamesOf(first), "n1 n3");
  ExpectConsistent(first);
}

TEST_F(NodeLists, ReplaceTheMiddleNode) {
  // release gives up the fixture's ownership, since the list owns the new node from here on. The
  // replaced n2 comes back to the caller with its parent and both neighbour links cleared.
  std::unique_ptr<TXMLNode> old(first.replaceChild(loose.release(), at(first, 1)));
  EXPECT_EQ(NamesOf(first), "n1 free n3");
  ExpectConsistent(first);
  EXPECT_EQ(old->Name, "n2");
  EXPECT_EQ(old->ParentNode, nullptr);
  EXPECT_EQ(old->NextNode, nullptr);
  EXPECT_EQ(old->PreviousNode, nullptr);
  EXPECT_FALSE(old->isLinked());
}

TEST_F(NodeLists, ReplaceBothEnds) {
  // An end node lacks a neighbour on one side, so the list's own first or last pointer must be
  // moved to the new node instead.
  std::unique_ptr<TXMLNode> oldFirst(first.replaceChild(plain("a"), first.getFirst()));
  std::unique_ptr<TXMLNode> oldLast(first.replaceChild(plain("z"), first.getLast()));
  EXPECT_EQ(NamesOf(first), "a n2 z");
  ExpectConsistent(first);
}

TEST_F(NodeLists, AddListMovesEveryNodeInOrder) {
  second.appendChild(plain("m2"));
  second.appendChild(plain("m3"));
  // The nodes are moved, not copied, so the source must end up empty; otherwise both lists would
  // own them.
  first.addList(&second);
  EXPECT_EQ(NamesOf(first), "n1 n2 n3 m1 m2 m3");
  EXPECT_FALSE(second.hasChildNodes());
  expectAllConsistent();
}

TEST_F(NodeLists, AddingAListToItselfOrNilChangesNothing) {
  // Moving nodes until the source is empty would never end if source and target were one list, so
  // this case has to change nothing.
  first.addList(&first);
  first.addList(nullptr);
  EXPECT_EQ(NamesOf(first), "n1 n2 n3");
  ExpectConsistent(first);
}

TEST_F(NodeLists, ClearThenAppend) {
  // Clear must reset the last pointer as well as the first. The next append links at the end, and
  // a stale pointer would tie x to a node that is gone.
  first.Clear();
  EXPECT_FALSE(first.hasChildNodes());
  EXPECT_EQ(first.getLast(), nullptr);
  first.appendChild(plain("x"));
  EXPECT_EQ(NamesOf(first), "x");
  EXPECT_EQ(first.length(), 1);
}

TEST_F(NodeLists, ContainsOnlyItsOwnNodes) {
  // The middle node belongs to the list; a node of another list, an unlinked node and null give
  // false without raising.
  EXPECT_TRUE(first.contains(at(first, 1)));
  EXPECT_FALSE(first.contains(second.getFirst()));
  EXPECT_FALSE(first.contains(loose.get()));
  EXPECT_FALSE(first.contains(nullptr));
}

// A list that an element owns without holding it (a search result) and the
// element's own list give their nodes the same parent; each still knows
// only its own nodes, through renames and moves between the two.
TEST(NodeListMembership, TheOwnListAndAnotherListOfOneOwnerTellTheirNodesApart) {
  TXMLDocument document;
  TXMLElement parent("p", &document);
  // results names parent as its owner but is not parent.Nodes. ParentNode is thus the same for a
  // and b, and only linkedList tells which list holds a node.
  TNodeList results(&document, &parent);
  auto* a = new TXMLElement("a", &document);
  parent.Nodes->appendChild(a);
  auto* b = new TXMLElement("b", &document);
  results.appendChild(b);
  EXPECT_EQ(b->ParentNode, &parent);
  EXPECT_TRUE(parent.Nodes->contains(a));
  EXPECT_FALSE(parent.Nodes->contains(b));
  EXPECT_TRUE(results.contains(b));
  EXPECT_FALSE(results.contains(a));
  // Neither renaming a node nor copying its name may change the list it reports.
  b->Name = "renamed";
  const TNodeName copied = b->Name;
  EXPECT_EQ(b->linkedList(), &results);
  EXPECT_EQ(copied, "renamed");
  // The argument is evaluated first, so b is out of results before the append sees it. Appending
  // it while still linked would be refused as in use.
  parent.Nodes->appendChild(results.removeChild(b));
  results.appendChild(parent.Nodes->removeChild(a));
  EXPECT_EQ(b->linkedList(), parent.Nodes.get());
  EXPECT_EQ(a->linkedList(), &results);
  ExpectConsistent(*parent.Nodes);
  ExpectConsistent(results);
}

TEST_F(NodeLists, EveryLinkChangeCountsAsAModification) {
  // The changes run in this order on the same lists, so each starts from what the one before left.
  // Replaced and removed nodes are deleted because the call hands them to the caller.
  const std::function<void()> changes[] = {
      [&] { first.appendChild(plain("a")); },
      [&] { first.insertBefore(plain("b"), first.getFirst()); },
      [&] { first.insertAfter(plain("c"), first.getFirst()); },
      [&] { delete first.replaceChild(plain("d"), first.getFirst()); },
      [&] { delete first.removeChild(first.getFirst()); },
      [&] { first.addList(&second); },
      [&] { first.Clear(); },
  };
  for (const auto& change : changes) {
    const std::uint64_t before = first.modificationCount();
    change();
    // Only growth is asked for, since one operation may count more than one link change.
    EXPECT_GT(first.modificationCount(), before);
  }
  // addList has emptied second by now, so these look-ups run on an empty list; reading must not
  // count as a change.
  const std::uint64_t unchanged = second.modificationCount();
  (void)second.length();
  (void)second.getChild("x", 0);
  EXPECT_EQ(second.modificationCount(), unchanged);
}

// Every refusal raises before any link changes.
TEST_F(NodeLists, MisuseIsRefusedAndLeavesTheListsUnchanged) {
  struct Case {
    const char* what;
    std::function<void()> action;
    std::uint8_t code;
    std::string message;
  };
  // The text names TNamedNodeMap.setNamedItem although appendChild raises it. The messages are
  // compared in full, so a change of wording fails here.
  auto inUse = [](const std::string& name) {
    return "TNamedNodeMap.setNamedItem: attribute \"" + name + "\" already in use (use clone)";
  };
  // This node is unlinked but has a document, while first has none. The mismatch alone makes
  // replaceChild refuse it.
  std::unique_ptr<TXMLNode> foreign(plain("foreign"));
  foreign->OwnerDocument = &document;
  TXMLNode* otherFirst = second.getFirst();
  TXMLNode* orphan = ownerless.getFirst();
  // Code 12 stands for a null argument, a name not found, or a node without a parent to be removed
  // from. Code 10 means that the node to link is already in a list, and 8 that the reference, old
  // or removed node is not in this list. Code 4 is for different documents. An ownerless list
  // accepts nodes but cannot give them up, and so it cannot be the source of addList either.
  const Case cases[] = {
      {"append nil", [&] { first.appendChild(nullptr); }, 12,
       "TNodeList.appendChild: you are trying to append not exist child"},
      {"append a node of another list", [&] { first.appendChild(otherFirst); }, 10, inUse("m1")},
      {"append a node of an ownerless list", [&] { first.appendChild(orphan); }, 10, inUse("o1")},
      {"append a node of the same list", [&] { first.appendChild(first.getFirst()); }, 10, inUse("n1")},
      {"append to an ownerless list a node it holds", [&] { ownerless.appendChild(orphan); }, 10,
       inUse("o1")},
      {"insert nil before", [&] { first.insertBefore(nullptr, first.getFirst()); }, 12,
       "TNodeList.insertBefore: you are trying to insert not exist child"},
      {"insert before a linked node", [&] { first.insertBefore(otherFirst, first.getFirst()); }, 10,
       "TNodeList.insertBefore: attribute already in use (use clone)"},
      {"insert an ownerless list's node before", [&] { first.insertBefore(orphan, nullptr); }, 10,
       "TNodeList.insertBefore: attribute already in use (use clone)"},
      {"insert before a reference of another list", [&] { first.insertBefore(loose.get(), otherFirst); }, 8,
       "TNodeList.insertBefore: the reference node is not a child of this list"},
      {"insert before an unlinked reference", [&] { first.insertBefore(stray.get(), loose.get()); }, 8,
       "TNodeList.insertBefore: the reference node is not a child of this list"},
      {"insert nil after", [&] { first.insertAfter(nullptr, nullptr); }, 12,
       "TNodeList.insertAfter: you are trying to insert not exist child"},
      {"insert after a linked node", [&] { first.insertAfter(orphan, first.getFirst()); }, 10,
       "TNodeList.insertAfter: attribute already in use (use clone)"},
      {"insert after a reference of another list", [&] { first.insertAfter(loose.get(), orphan); }, 8,
       "TNodeList.insertAfter: the reference node is not a child of this list"},
      {"replace with nil", [&] { first.replaceChild(nullptr, first.getFirst()); }, 12,
       "TNodeList.replaceChild: you are trying to replace not exist child"},
      {"replace nil", [&] { first.replaceChild(loose.get(), nullptr); }, 12,
       "TNodeList.replaceChild: you are trying to replace not exist child"},
      {"replace with a node of another document",
       [&] { first.replaceChild(foreign.get(), first.getFirst()); }, 4, "different documents"},
      {"replace with a linked node", [&] { first.replaceChild(otherFirst, first.getFirst()); }, 10,
       "TNodeList.replaceChild: attribute already in use (use clone)"},
      {"replace a node by itself", [&] { first.replaceChild(first.getFirst(), first.getFirst()); }, 10,
       "TNodeList.replaceChild: attribute already in use (use clone)"},
      {"replace a node of another list", [&] { first.replaceChild(loose.get(), otherFirst); }, 8,
       "TNodeList.replaceChild: the old node is not a child of this list"},
      {"remove nil", [&] { first.removeChild(nullptr); }, 12,
       "TNodeList.removeChild: you are trying to remove not exist child"},
      {"remove a missing name", [&] { first.removeChild("zz", 24); }, 12,
       "TNodeList.removeChild: you are trying to remove not exist child"},
      {"remove an unlinked node", [&] { first.removeChild(loose.get()); }, 12,
       "TNodeList.removeChild: you are trying to remove child out of list."},
      {"remove a node of an ownerless list", [&] { ownerless.removeChild(orphan); }, 12,
       "TNodeList.removeChild: you are trying to remove child out of list."},
      {"remove a node of another list", [&] { first.removeChild(otherFirst); }, 8,
       "TNodeList.removeChild: the node is not a child of this list"},
      {"add an ownerless list", [&] { first.addList(&ownerless); }, 12,
       "TNodeList.removeChild: you are trying to remove child out of list."},
  };
  for (const Case& c : cases) {
    const std::string before = state();
    // The sum of both counters also catches a link that was changed and put back, which the names
    // would not show.
    const std::uint64_t modifications = first.modificationCount() + second.modificationCount();
    const EDOMException e = DOMErrorOf(c.action);
    EXPECT_EQ(e.Code, c.code) << c.what;
    EXPECT_EQ(e.Message, c.message) << c.what;
    EXPECT_EQ(state(), before) << c.what;
    EXPECT_EQ(first.modificationCount() + second.modificationCount(), modifications) << c.what;
    expectAllConsistent();
    // The cases pass loose by plain pointer while the fixture still owns it, so a link made by
    // mistake would lead to a double delete.
    EXPECT_FALSE(loose->isLinked()) << c.what;
  }
}

// Builds root with the children child and sibling, then grandchild below child and leaf below
// grandchild. Only root is owned here; child and grandchild are borrowed pointers to nodes that
// the tree owns.
class NodeHierarchy : public ::testing::Test {
 protected:
  NodeHierarchy() {
    root->appendChild(child);
    child->appendChild(grandchild);
    grandchild->appendChild(new TXMLElement("leaf", nullptr));
    root->appendChild(new TXMLElement("sibling", nullptr));
  }

  std::unique_ptr<TXMLElement> root = std::make_unique<TXMLElement>("root", nullptr);
  TXMLElement* child = new TXMLElement("child", nullptr);
  TXMLElement* grandchild = new TXMLElement("grandchild", nullptr);
};

TEST_F(NodeHierarchy, ANodeCannotBeLinkedBelowItself) {
  auto below = [](const char* operation) {
    return std::string("TNodeList.") + operation + ": a node cannot be linked below itself";
  };
  TXMLElement* top = root.get();
  struct Case {
    std::function<void()> action;
    std::string message;
  };
  // top is in no list, so the in-use check does not stop it and the refusal must come from the
  // search through the ancestors. insertBefore with a null reference reports itself as
  // appendChild. In the addList cases top itself does not move: its list holds child, which would
  // land below itself.
  const Case cases[] = {
      {[&] { top->Nodes->appendChild(top); }, below("appendChild")},
      {[&] { grandchild->Nodes->appendChild(top); }, below("appendChild")},
      {[&] { grandchild->Nodes->insertBefore(top, nullptr); }, below("appendChild")},
      {[&] { grandchild->Nodes->insertBefore(top, grandchild->Nodes->getFirst()); }, below("insertBefore")},
      {[&] { grandchild->Nodes->insertAfter(top, grandchild->Nodes->getFirst()); }, below("insertAfter")},
      {[&] { grandchild->Nodes->replaceChild(top, grandchild->Nodes->getFirst()); }, below("replaceChild")},
      {[&] { grandchild->Nodes->addList(top->Nodes.get()); },
       "TNodeList.addList: a node cannot be linked below itself"},
      {[&] { child->Nodes->addList(top->Nodes.get()); },
       "TNodeList.addList: a node cannot be linked below itself"},
  };
  for (const Case& c : cases) {
    const std::string before =
        NamesOf(*root->Nodes) + "|" + NamesOf(*child->Nodes) + "|" + NamesOf(*grandchild->Nodes);
    const EDOMException e = DOMErrorOf(c.action);
    EXPECT_EQ(e.Code, HIERARCHY_REQUEST_ERR) << c.message;
    EXPECT_EQ(e.Message, c.message);
    EXPECT_EQ(NamesOf(*root->Nodes) + "|" + NamesOf(*child->Nodes) + "|" + NamesOf(*grandchild->Nodes),
              before);
    // A parent set on the top node would close a circle, and a climb through the parents would not
    // end.
    EXPECT_EQ(top->ParentNode, nullptr);
  }
}

TEST_F(NodeHierarchy, ALooseSubtreeMayBeLinkedElsewhere) {
  // child still points to the node after the removal; only the ownership has moved, first to taken
  // and then to other.
  std::unique_ptr<TXMLNode> taken(root->removeChild(child));
  TXMLElement other("other", nullptr);
  other.appendChild(static_cast<TXMLElement*>(taken.release()));
  EXPECT_EQ(child->ParentNode, &other);
  // The climb goes from grandchild through child to other, so moving one link moved the whole
  // subtree.
  EXPECT_TRUE(grandchild->isAncestor(&other));
}
