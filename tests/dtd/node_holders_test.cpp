/*
 * Checks that node lists refuse links that would make a node its own ancestor or place a document
 * inside a list. A table supplies a factory for each kind of holder, and chainBelow stacks them so
 * that refusals are tried at several depths. A list owns what is linked into it, so the tests keep
 * unlinked nodes in unique_ptr and hand over the rest as raw pointers. After a refusal they check
 * that the structure is unchanged, since a half-made link would upset that ownership.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NamedNodeMap.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/Enumeration.h"
#include "XMLParser/framework/Stream.h"
#include "support/DOMError.h"

using namespace XMLParser;
using XMLParserTest::DOMErrorOf;

namespace {

// Every kind of node that holds a list of nodes.
struct HolderKind {
  // Used in failure messages, to tell which kind was at the top.
  const char* name;
  // Returns a new, unlinked node that the caller must own or link. Content models and enumerations
  // are built without a document and ignore the argument.
  std::function<TXMLNode*(TXMLDocument*)> make;
};

const std::vector<HolderKind>& holderKinds() {
  // Built on the first call and shared afterwards, so the returned reference stays valid. A kind
  // added here is covered by both loops over the table; its heldNodes must not be null, because
  // chainBelow uses the result unchecked.
  static const std::vector<HolderKind> kinds = {
      {"element", [](TXMLDocument* d) { return d->createElement("e"); }},
      {"fragment", [](TXMLDocument* d) { return d->createDocumentFragment(); }},
      {"document type", [](TXMLDocument* d) { return new TDocumentType("t", d); }},
      {"content model", [](TXMLDocument*) { return new TContentModel(ctCHILDREN); }},
      {"attribute-list declaration", [](TXMLDocument* d) { return new TAttListDecl("l", d); }},
      {"enumeration", [](TXMLDocument*) { return new TEnumeration(); }},
  };
  return kinds;
}

// top, then one holder of every kind, each linked into the list of the one
// above it; returns the list at the bottom.
TNodeList* chainBelow(TXMLNode* top, TXMLDocument* document) {
  TNodeList* bottom = top->heldNodes();
  for (const HolderKind& kind : holderKinds()) {
    TXMLNode* holder = kind.make(document);
    // The list owns the holder from here on, so deleting top frees the whole chain.
    bottom->appendChild(holder);
    bottom = holder->heldNodes();
  }
  return bottom;
}

std::string shapeOf(TXMLNode* top) {
  std::string shape;
  // Follows the first node of each list, which is enough because the chain has one node per level.
  // It stops at a node that holds no list or at an empty list; a cycle in the chain would keep it
  // running forever.
  for (TNodeList* list = top->heldNodes(); list != nullptr && list->getFirst() != nullptr;
       list = list->getFirst()->heldNodes()) {
    shape += list->getFirst()->typeToTypeString() + " ";
  }
  return shape;
}

}  // namespace

// Deleting a holder linked below itself would free it twice.
TEST(NodeHolders, NoHolderCanBeLinkedIntoItsOwnListOrAnyListBelowIt) {
  TXMLDocument document;
  for (const HolderKind& kind : holderKinds()) {
    // Each link is expected to fail, so top stays owned here while its chain belongs to its list.
    std::unique_ptr<TXMLNode> top(kind.make(&document));
    TNodeList* own = top->heldNodes();
    TNodeList* bottom = chainBelow(top.get(), &document);
    // The first node of own is the element and the first node below that is the fragment, so
    // middle is the fragment's list. It already holds the document type, which gives the insert
    // and replace calls a real reference node.
    TNodeList* middle = own->getFirst()->heldNodes()->getFirst()->heldNodes();
    const std::string before = shapeOf(top.get());
    // Covers the direct case, the deepest list, and the three calls that place a node relative to
    // a sibling.
    const std::vector<std::function<void()>> links = {
        [&] { own->appendChild(top.get()); },
        [&] { bottom->appendChild(top.get()); },
        [&] { middle->insertBefore(top.get(), middle->getFirst()); },
        [&] { middle->insertAfter(top.get(), middle->getFirst()); },
        [&] { middle->replaceChild(top.get(), middle->getFirst()); },
    };
    for (const auto& link : links) {
      EXPECT_EQ(DOMErrorOf(link).Code, HIERARCHY_REQUEST_ERR) << kind.name;
      EXPECT_EQ(shapeOf(top.get()), before) << kind.name;
      // An unlinked top also lets the next call start from the same state.
      EXPECT_FALSE(top->isLinked()) << kind.name;
    }
  }
}

// A linked document would be destroyed with the list while its nodes still
// name it; so every list refuses one, of every holder kind and of another
// document alike, and stays as it was.
TEST(NodeHolders, NoListTakesADocument) {
  // Declared before the holders so that it is destroyed after them; the nodes it created refer to
  // it.
  TXMLDocument owner;
  std::vector<std::unique_ptr<TXMLNode>> holders;
  for (const HolderKind& kind : holderKinds()) holders.emplace_back(kind.make(&owner));
  // The last holder is itself a document, so the refusal is also tried on a document's own list.
  holders.emplace_back(new TXMLDocument());
  for (const auto& holder : holders) {
    TNodeList* list = holder->heldNodes();
    TXMLElement* first = owner.createElement("first");
    list->appendChild(first);
    // Lives on the stack, so a list that accepted it would later try to delete an object it must
    // not free.
    TXMLDocument document;
    // insertBefore is tried with a null reference as well, the form that names no sibling to place
    // the node before.
    const std::vector<std::function<void()>> links = {
        [&] { list->appendChild(&document); },         [&] { list->insertBefore(&document, first); },
        [&] { list->insertAfter(&document, first); },  [&] { list->insertBefore(&document, nullptr); },
        [&] { list->replaceChild(&document, first); },
    };
    for (const auto& link : links) {
      EXPECT_EQ(DOMErrorOf(link).Code, HIERARCHY_REQUEST_ERR) << holder->typeToTypeString();
      EXPECT_FALSE(document.isLinked());
      // Together with the null NextNode this shows that nothing was added behind first and that
      // replaceChild did not remove it.
      EXPECT_EQ(list->getLast(), first);
      EXPECT_EQ(first->NextNode, nullptr);
    }
  }
  TNamedNodeMap map(&owner);
  map.setNamedItem(owner.createAttribute("a", "v"));
  // The map is a separate way to link a node, and it refuses even the document it was created for.
  // The length of 1 shows that the attribute stayed.
  EXPECT_EQ(DOMErrorOf([&] { map.setNamedItem(&owner); }).Code, HIERARCHY_REQUEST_ERR);
  EXPECT_EQ(map.length(), 1);
}

// The reported use-after-free: d0 below d1, d1 in a document type of d0,
// then d1 cleared and written. Both links are refused, and the documents
// stay whole (run under the sanitizers).
TEST(NodeHolders, TheIssuesDocumentShapeIsRefused) {
  auto d0 = std::make_unique<TXMLDocument>();
  auto d1 = std::make_unique<TXMLDocument>();
  EXPECT_EQ(DOMErrorOf([&] { d1->heldNodes()->appendChild(d0.get()); }).Code, HIERARCHY_REQUEST_ERR);
  // Not attached to d0, so the test owns it. It is declared after d0 and therefore destroyed
  // before the document it refers to.
  std::unique_ptr<TDocumentType> documentType(new TDocumentType("r", d0.get()));
  EXPECT_EQ(DOMErrorOf([&] { documentType->ContentList->appendChild(d1.get()); }).Code,
            HIERARCHY_REQUEST_ERR);
  // A document is its own owner document, and the refused link must not have changed that.
  EXPECT_EQ(d1->OwnerDocument, d1.get());
  d1->Clear();
  // Both documents write into one stream. The content matters little; walking both trees after the
  // Clear is what would touch freed nodes.
  TStringStream out;
  d1->Write(&out);
  d0->Write(&out);
  EXPECT_FALSE(out.DataString().empty());
}

TEST(NodeHolders, TheIssuesShapesAreRefused) {
  TXMLDocument document;
  std::unique_ptr<TDocumentFragment> fragment(document.createDocumentFragment());
  TXMLElement* element = document.createElement("e");
  // The fragment's list now owns the element, so the fragment alone needs a unique_ptr. The same
  // split holds for the two pairs below.
  fragment->Nodes->appendChild(element);
  EXPECT_EQ(DOMErrorOf([&] { element->Nodes->appendChild(fragment.get()); }).Code, HIERARCHY_REQUEST_ERR);

  std::unique_ptr<TDocumentType> documentType(new TDocumentType("t", &document));
  TXMLElement* inType = document.createElement("i");
  documentType->ContentList->appendChild(inType);
  EXPECT_EQ(DOMErrorOf([&] { inType->Nodes->appendChild(documentType.get()); }).Code, HIERARCHY_REQUEST_ERR);

  auto outer = std::make_unique<TContentModel>(ctCHILDREN);
  auto* inner = new TContentModel(ctCHILDREN);
  outer->AddElement(inner);
  // AddElement refuses the same cycles as appendChild, both through a nested group and for a group
  // added to itself.
  EXPECT_EQ(DOMErrorOf([&] { inner->AddElement(outer.get()); }).Code, HIERARCHY_REQUEST_ERR);
  EXPECT_EQ(DOMErrorOf([&] { outer->AddElement(outer.get()); }).Code, HIERARCHY_REQUEST_ERR);
}

TEST(NodeHolders, AddListRefusesAListHoldingTheReceiver) {
  TXMLDocument document;
  std::unique_ptr<TDocumentFragment> fragment(document.createDocumentFragment());
  TXMLElement* element = document.createElement("e");
  fragment->Nodes->appendChild(element);
  std::unique_ptr<TXMLElement> holder(document.createElement("h"));
  TXMLElement* moved = document.createElement("m");
  // Builds holder, then moved, then inner, each in the list of the one before.
  holder->appendChild(moved);
  moved->appendChild(document.createElement("inner"));
  TNodeList* inner = moved->getFirstChild()->Nodes.get();
  // Taking over the holder's nodes would put moved into the list of its own child.
  EXPECT_EQ(DOMErrorOf([&] { inner->addList(holder->Nodes.get()); }).Code, HIERARCHY_REQUEST_ERR);
  // The refusal comes before anything is moved, so the source list still has its node.
  EXPECT_EQ(holder->getFirstChild(), moved);
}
