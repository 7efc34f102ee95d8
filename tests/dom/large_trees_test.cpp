#include <gtest/gtest.h>

#include <memory>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "dom/CountedNode.h"

using namespace XMLParser;
using namespace XMLParserTest;

// Long chains and deep nesting are released, copied and searched without a
// call per sibling or per level, so none of these may exhaust the stack.

namespace {

constexpr int Siblings = 1000000;
constexpr int Depth = 100000;

// root > level > level > ... > leaf, Depth elements below root.
TXMLElement* deepChain(TXMLDocument& document) {
  TXMLElement* root = document.createElement("root");
  TXMLElement* current = root;
  for (int level = 1; level < Depth; ++level) {
    auto* below = document.createElement("level");
    current->appendChild(below);
    current = below;
  }
  current->appendChild(document.createElement("leaf"));
  return root;
}

int depthBelow(const TXMLElement* element) {
  int depth = 0;
  for (element = element->getFirstChild(); element != nullptr; element = element->getFirstChild()) ++depth;
  return depth;
}

}  // namespace

TEST(LargeTrees, AMillionSiblingsAreDestroyed) {
  auto list = std::make_unique<TNodeList>(nullptr);
  for (int i = 0; i < Siblings; ++i) list->appendChild(new CountedNode("n"));
  EXPECT_EQ(list->length(), Siblings);
  list.reset();
  EXPECT_EQ(CountedNode::Alive, 0);
}

TEST(LargeTrees, AMillionChildrenOfAnElementAreCleared) {
  TXMLDocument document;
  TXMLElement* root = document.createElement("root");
  document.setDocumentElement(root);
  for (int i = 0; i < Siblings; ++i) root->Nodes->appendChild(new CountedNode("n"));
  document.Clear();
  EXPECT_EQ(CountedNode::Alive, 0);
}

TEST(LargeTrees, DeepTreesAreClonedAndDestroyed) {
  TXMLDocument document;
  std::unique_ptr<TXMLElement> root(deepChain(document));
  std::unique_ptr<TXMLElement> copy(root->cloneNode());
  EXPECT_EQ(depthBelow(copy.get()), Depth);
  copy.reset();
  document.setDocumentElement(root.release());
  EXPECT_EQ(depthBelow(document.getDocumentElement()), Depth);
}

// Every level holds nodes before and after the element below it, so the
// destruction must come back to each level's rest once the levels below are
// gone.
TEST(LargeTrees, DeepTreesWithNodesBesideEachLevelAreDestroyed) {
  {
    TXMLDocument document;
    TXMLElement* root = document.createElement("root");
    document.setDocumentElement(root);
    TXMLElement* current = root;
    for (int level = 0; level < Depth; ++level) {
      auto* below = document.createElement("level");
      current->Nodes->appendChild(new CountedNode("before"));
      current->appendChild(below);
      current->Nodes->appendChild(new CountedNode("after"));
      current = below;
    }
    EXPECT_EQ(CountedNode::Alive, 2 * Depth);
  }
  EXPECT_EQ(CountedNode::Alive, 0);
}

TEST(LargeTrees, DeepTreesAreSearched) {
  TXMLDocument document;
  std::unique_ptr<TXMLElement> root(deepChain(document));
  std::unique_ptr<TNodeList> leaves(root->getElementsByTagName("leaf"));
  EXPECT_EQ(leaves->length(), 1);
  std::unique_ptr<TNodeList> attributes(root->getAttributesByType(58));
  EXPECT_FALSE(attributes->hasChildNodes());
}
