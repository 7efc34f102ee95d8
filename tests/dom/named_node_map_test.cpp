/*
 * Exercises a map that finds its items by name, without regard to case, together with their node
 * type, and that owns what it holds. CountedNode::Alive gives the number of living nodes, which
 * shows whether a replaced, moved or removed item was destroyed. NamesOf shows the order of the
 * map's list, and ExpectConsistent checks that list after items were relinked or unlinked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NamedNodeMap.h"
#include "XMLParser/dom/NodeList.h"
#include "dom/CountedNode.h"
#include "dom/ListProbe.h"
#include "support/DOMError.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// Makes an unlinked node of type 2, the attribute type, unless told otherwise. The caller owns it
// until a map or list takes it.
TXMLNode* item(const std::string& name, std::uint8_t type = 2) { return new CountedNode(name, type); }

}  // namespace

class NamedNodeMaps : public ::testing::Test {
 protected:
  // The map has to go before the count is taken, since it owns its items. Locals of the test body
  // are already destroyed by then, so a remaining node is a leak.
  ~NamedNodeMaps() override {
    map.reset();
    EXPECT_EQ(CountedNode::Alive, 0);
  }

  std::unique_ptr<TNamedNodeMap> map = std::make_unique<TNamedNodeMap>(nullptr);
};

TEST_F(NamedNodeMaps, AddsReplacesAndKeepsOtherTypes) {
  TXMLNode* a = item("a");
  EXPECT_EQ(map->setNamedItem(a), a);
  EXPECT_EQ(map->getNamedItem("A"), a);
  TXMLNode* replacement = item("A");
  // "A" matches "a" and has the same type, so the old item is deleted here and the pointer a must
  // not be used any more.
  map->setNamedItem(replacement);
  EXPECT_EQ(CountedNode::Alive, 1);  // the replaced item was destroyed
  EXPECT_EQ(map->getNamedItem("a"), replacement);
  // Same name but another type, so it counts as a different item and is added beside the first.
  TXMLNode* otherType = item("a", 3);
  map->setNamedItem(otherType);
  EXPECT_EQ(NamesOf(*map->Items), "A a");
  EXPECT_EQ(map->getNamedItem("missing"), nullptr);
  // An item in a map has no parent, although it is linked in the map's list.
  EXPECT_EQ(otherType->ParentNode, nullptr);
}

TEST_F(NamedNodeMaps, ItemsByIndex) {
  for (const char* name : {"x", "y", "z"}) map->setNamedItem(item(name));
  EXPECT_EQ(map->length(), 3);
  // Indexes start at 1, and one past the end gives null. Index 0 also gives the first item.
  EXPECT_EQ(map->item(1)->Name, "x");
  EXPECT_EQ(map->item(3)->Name, "z");
  EXPECT_EQ(map->item(4), nullptr);
  EXPECT_EQ(map->item(0)->Name, "x");
}

TEST_F(NamedNodeMaps, SettingAnItemAgainMovesItToTheEnd) {
  TXMLNode* x = item("x");
  map->setNamedItem(x);
  map->setNamedItem(item("y"));
  // The item finds itself under its own name. It must be unlinked and appended again, not
  // destroyed as a replaced item; the count of two below confirms that.
  EXPECT_EQ(map->setNamedItem(x), x);
  EXPECT_EQ(NamesOf(*map->Items), "y x");
  EXPECT_EQ(CountedNode::Alive, 2);
  ExpectConsistent(*map->Items);
}

TEST_F(NamedNodeMaps, RemoveUnlinksWithoutDestroying) {
  map->setNamedItem(item("x"));
  map->setNamedItem(item("y"));
  // The second argument is the node type. The removed item leaves the map's ownership, so the
  // unique_ptr takes it over.
  std::unique_ptr<TXMLNode> removed(map->removeNamedItem("X", 2));
  EXPECT_EQ(removed->Name, "x");
  EXPECT_FALSE(removed->isLinked());
  EXPECT_EQ(NamesOf(*map->Items), "y");
  ExpectConsistent(*map->Items);
}

TEST_F(NamedNodeMaps, DestroyingTheMapDestroysItsItems) {
  map->setNamedItem(item("x"));
  map->setNamedItem(item("y"));
  // Done here so that the count can be checked in the test; the fixture's own reset then finds an
  // empty pointer.
  map.reset();
  EXPECT_EQ(CountedNode::Alive, 0);
}

TEST_F(NamedNodeMaps, MisuseIsRefusedAndLeavesTheMapUnchanged) {
  TXMLDocument document;
  TNodeList ownedList(nullptr, &document);
  TNamedNodeMap otherMap(nullptr);
  // Refused by the map and so never owned by it; the unique_ptr frees it. Its owner document, set
  // below, is what makes it foreign to a map made without one.
  std::unique_ptr<TXMLNode> foreign(item("f"));
  foreign->OwnerDocument = &document;
  TXMLNode* inOwnedList = item("owned");
  ownedList.appendChild(inOwnedList);
  TXMLNode* inOtherMap = item("other");
  otherMap.setNamedItem(inOtherMap);
  map->setNamedItem(item("x"));
  struct Case {
    std::function<void()> action;
    std::uint8_t code;
    std::string message;
  };
  // The last two cases fail for different reasons: "x" exists, but not with type 3, while
  // "nothing" does not exist at all.
  const Case cases[] = {
      {[&] { map->setNamedItem(nullptr); }, 12,
       "TNamedNodeMap.setNamedItem: you are trying to set not exist item"},
      {[&] { map->setNamedItem(foreign.get()); }, 4, "TNamedNodeMap.setNamedItem: wrong document error"},
      {[&] { map->setNamedItem(inOwnedList); }, 10,
       "TNamedNodeMap.setNamedItem: attribute already in use (use clone)"},
      {[&] { map->setNamedItem(inOtherMap); }, 10,
       "TNamedNodeMap.setNamedItem: attribute already in use (use clone)"},
      {[&] { map->removeNamedItem("x", 3); }, 8, "TNamedNodeMap.removeNamedItem: item not found"},
      {[&] { map->removeNamedItem("nothing", 0); }, 8, "TNamedNodeMap.removeNamedItem: item not found"},
  };
  // The three lists are compared after each refusal, so a call that unlinked or destroyed
  // something before it threw would show up.
  for (const Case& c : cases) {
    const EDOMException e = DOMErrorOf(c.action);
    EXPECT_EQ(e.Code, c.code) << c.message;
    EXPECT_EQ(e.Message, c.message);
    EXPECT_EQ(NamesOf(*map->Items), "x");
    EXPECT_EQ(NamesOf(*otherMap.Items), "other");
    EXPECT_EQ(NamesOf(ownedList), "owned");
  }
}
