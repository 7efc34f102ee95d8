/*
 * Checks that a subtree linked into another document is handed over whole, so that each node and
 * each held list names the new document. MovedSubtree builds a small tree and takes it out of its
 * source document; the tests link it, or a copy of it, into a target. The source is deleted after
 * the linking, since some ways of linking still use it, and before the checks, so that nothing
 * checked can depend on it. expectAllOf then walks the result, and expectAttributeReadable reads a
 * value that needs the document.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/DeclCodes.h"

using namespace XMLParser;

namespace {

// Visits every node of the subtree, walking the lists the nodes hold.
template <class Visit>
void forEachNode(TXMLNode* root, Visit visit) {
  // A list of pending nodes replaces recursion. Nodes are taken from its back, so the last sibling
  // is visited first and the order is not document order. The node's list is read after the visit,
  // so visit must not free the node.
  std::vector<TXMLNode*> pending{root};
  while (!pending.empty()) {
    TXMLNode* node = pending.back();
    pending.pop_back();
    visit(node);
    if (TNodeList* held = node->heldNodes()) {
      for (TXMLNode* child = held->getFirst(); child != nullptr; child = child->NextNode)
        pending.push_back(child);
    }
  }
}

// Every node and every list of the subtree names the document.
void expectAllOf(TXMLNode* root, TXMLDocument* document, const std::string& label) {
  forEachNode(root, [&](TXMLNode* node) {
    EXPECT_EQ(node->OwnerDocument, document) << label << ": " << node->Name;
    // A list carries a document pointer of its own, which could stay behind even when the nodes
    // are right, so it is checked apart.
    if (TNodeList* held = node->heldNodes()) {
      EXPECT_EQ(held->Document, document) << label << ": " << node->Name;
    }
  });
}

// Gives null when no element has exactly this name. With duplicates the first one visited wins,
// which need not be the first in the document.
TXMLElement* findElement(TXMLNode* root, const std::string& name) {
  TXMLElement* found = nullptr;
  forEachNode(root, [&](TXMLNode* node) {
    auto* element = dynamic_cast<TXMLElement*>(node);
    if (found == nullptr && element != nullptr && element->Name == name) found = element;
  });
  return found;
}

// <a><b><c x="1"/>text</b></a> built in a document of its own and taken out
// of it, so the source can be deleted while the subtree lives on.
struct MovedSubtree {
  std::unique_ptr<TXMLDocument> Source = std::make_unique<TXMLDocument>();
  // Linked nowhere after construction. The test must link it or put it in a smart pointer, as
  // deleting Source no longer frees it.
  TXMLElement* A;

  MovedSubtree() {
    A = Source->createElement("a");
    TXMLElement* b = Source->createElement("b");
    TXMLElement* c = Source->createElement("c");
    c->setAttribute("x", "1");
    b->appendChild(c);
    b->Nodes->appendChild(Source->createTextNode("text"));
    A->appendChild(b);
    Source->setDocumentElement(A);
    // removeChild unlinks the subtree without deleting it, and its nodes still name Source.
    Source->Nodes->removeChild(A);
  }
};

// The attribute's type is looked up through its document: freed memory if
// the attribute still named the deleted source.
void expectAttributeReadable(TXMLDocument& target, const std::string& label) {
  TXMLElement* inside = findElement(&target, "c");
  ASSERT_NE(inside, nullptr) << label;
  // No declaration exists for x, so its type comes out as CDATA.
  EXPECT_EQ(inside->getAttributeNode("x")->GetAttrType(), atCDATA) << label;
}

}  // namespace

TEST(SubtreeDocument, EveryWayOfLinkingGivesTheWholeSubtreeTheNewDocument) {
  struct Case {
    const char* label;
    std::function<void(TXMLDocument& target, TXMLElement* moved)> link;
  };
  const Case cases[] = {
      {"appendChild", [](TXMLDocument& t, TXMLElement* m) { t.getDocumentElement()->appendChild(m); }},
      {"insertBefore",
       [](TXMLDocument& t, TXMLElement* m) {
         TXMLElement* root = t.getDocumentElement();
         root->Nodes->insertBefore(m, root->Nodes->getFirst());
       }},
      {"insertAfter",
       [](TXMLDocument& t, TXMLElement* m) {
         TXMLElement* root = t.getDocumentElement();
         root->Nodes->insertAfter(m, root->Nodes->getFirst());
       }},
      {"setDocumentElement",
       [](TXMLDocument& t, TXMLElement* m) {
         // removeChild hands the old root back to the caller, who has to free it.
         delete t.Nodes->removeChild(t.getDocumentElement());
         t.setDocumentElement(m);
       }},
      {"fragment",
       [](TXMLDocument& t, TXMLElement* m) {
         TDocumentFragment* fragment = t.createDocumentFragment();
         // The subtree goes through two lists here, first the fragment's and then the root's.
         fragment->Nodes->appendChild(m);
         t.getDocumentElement()->Nodes->appendChild(fragment);
       }},
      {"addList",
       [](TXMLDocument& t, TXMLElement* m) {
         // The holder has no document, so the subtree comes to the target from an element that
         // names none. The holder is destroyed on return, so the target must not depend on it.
         TXMLElement holder("holder", nullptr);
         holder.appendChild(m);
         t.getDocumentElement()->Nodes->addList(holder.Nodes.get());
       }},
      {"InsertElementContent",
       [](TXMLDocument& t, TXMLElement* m) {
         // The wrapper is made by the source document, which must therefore still exist. It takes
         // m over and frees it on return, so what the target keeps is a copy.
         std::unique_ptr<TXMLElement> wrapper(m->OwnerDocument->createElement("w"));
         wrapper->appendChild(m);
         t.getDocumentElement()->InsertElementContent(wrapper.get());
       }},
  };
  for (const Case& c : cases) {
    TXMLDocument target;
    target.setDocumentElement(target.createElement("r"));
    target.getDocumentElement()->Nodes->appendChild(target.createTextNode("t"));
    MovedSubtree moved;
    c.link(target, moved.A);
    moved.Source.reset();
    expectAllOf(&target, &target, c.label);
    expectAttributeReadable(target, c.label);
  }
}

TEST(SubtreeDocument, ACloneLinkedIntoAnotherDocumentBelongsToIt) {
  MovedSubtree moved;
  // The original is owned here and stays outside the target; just its clone is linked.
  std::unique_ptr<TXMLElement> original(moved.A);
  TXMLDocument target;
  target.setDocumentElement(original->cloneNode());
  moved.Source.reset();
  expectAllOf(&target, &target, "clone");
  expectAttributeReadable(target, "clone");
}

TEST(SubtreeDocument, InsertElementContentLeavesTheSourceItsDocument) {
  MovedSubtree moved;
  // Declared after moved, so the subtree is freed before its document. The source document stays
  // alive in this test because the subtree must go on naming it.
  std::unique_ptr<TXMLElement> source(moved.A);
  TXMLDocument target;
  std::unique_ptr<TXMLElement> receiver(target.createElement("r"));
  receiver->InsertElementContent(source.get());
  expectAllOf(source.get(), moved.Source.get(), "source");
  // The receiver is created by target but not linked into it, so the copies must take their
  // document from the receiver.
  expectAllOf(receiver.get(), &target, "copy");
}
