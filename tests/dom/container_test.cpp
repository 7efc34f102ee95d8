/*
 * Tests how an element keeps attributes, text, comments and child elements together in one ordered
 * node list, and how the typed accessors pick their kind out of it. A fixture builds the same
 * small element for each test, which then reads or changes it and compares names, tree dumps or
 * errors. Three rules recur: nodes passed in become the container's once accepted, removed nodes
 * become the caller's, and the get calls that fill or return a list deliver copies. Refused calls
 * must leave the tree as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "dom/ListProbe.h"
#include "support/DOMError.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// A text node that counts how many of its kind are alive.
class CountedText : public TXMLText {
 public:
  CountedText(const std::string& data, TXMLDocument* document) : TXMLText(data, document) { ++Alive; }
  ~CountedText() override { --Alive; }
  static inline int Alive = 0;
};

}  // namespace

// The fixture's element is never appended to the document, so the unique pointer is what frees it
// and its subtree.
class Containers : public ::testing::Test {
 protected:
  // <e a1 a2>text<!--c--><c1><g/></c1><c2/><c3/></e>
  Containers() {
    // Attributes go into the same list as the content, so NamesOf shows the finished element as
    // "a1 a2 #3 #5 c1 c2 c3", where #3 is the text and #5 the comment.
    element->setAttribute("a1", "v1");
    element->setAttribute("a2", "v2");
    element->Nodes->appendChild(document.createTextNode("text"));
    element->setComment(document.createComment("c"));
    for (const char* name : {"c1", "c2", "c3"}) element->appendChild(document.createElement(name));
    element->getFirstChild()->appendChild(document.createElement("g"));
  }

  TXMLDocument document;
  // Declared after the document because its initializer calls createElement on it; members are
  // destroyed in reverse, so the element also goes before the document it points to.
  std::unique_ptr<TXMLElement> element{document.createElement("e")};
};

// A container's list is handed out as a plain pointer; the container keeps it.
TEST_F(Containers, NodesReadAsANodeListPointer) {
  // The member converts to a plain pointer without a call to get(), and ownership does not move
  // with it.
  TNodeList* list = element->Nodes;
  EXPECT_EQ(list, element->Nodes.get());
  EXPECT_EQ(list, element->heldNodes());
  EXPECT_EQ(list->getFirst()->Name, "a1");
}

namespace {

// An element subclass that answers heldNodes() with another list.
class ElsewhereHeld : public TXMLElement {
 public:
  explicit ElsewhereHeld(TXMLDocument* document) : TXMLElement("x", document) {}
  TNodeList* heldNodes() const override { return &Other; }
  // Initialized after the base class, so OwnerDocument is already set when it is read here. It is
  // mutable because the const heldNodes() hands out a changeable pointer to it.
  mutable TNodeList Other{OwnerDocument};
};

}  // namespace

// The look-up without the virtual call answers as heldNodes() does, for the
// element class, its subclasses and plain nodes typed as elements.
TEST_F(Containers, HeldNodesOfAnswersAsHeldNodes) {
  EXPECT_EQ(HeldNodesOf(element.get()), element->Nodes.get());
  EXPECT_EQ(HeldNodesOf(&document), document.heldNodes());
  const ElsewhereHeld subclass(&document);
  EXPECT_EQ(HeldNodesOf(&subclass), &subclass.Other);
  // The type code claims an element, but the object is a plain node without a list, so a look-up
  // that went by the code alone would read a member that is not there.
  const TXMLNode plain("p", ELEMENT_NODE, &document);
  EXPECT_EQ(HeldNodesOf(&plain), nullptr);
}

// Look-up by name ignores case. getAttribute gives "" for a missing attribute and for an empty one
// alike; only getAttributeNode tells them apart, with null for the missing one. An attribute with
// an empty value counts as not specified.
TEST_F(Containers, AttributesByName) {
  element->setAttribute("empty", "");
  EXPECT_EQ(element->getAttribute("A1"), "v1");
  EXPECT_EQ(element->getAttribute("missing"), "");
  EXPECT_EQ(element->getAttribute("empty"), "");
  EXPECT_EQ(element->getAttributeNode("missing"), nullptr);
  ASSERT_NE(element->getAttributeNode("empty"), nullptr);
  EXPECT_FALSE(element->getAttributeNode("empty")->specified());
  EXPECT_TRUE(element->hasAttribute());
  const std::unique_ptr<TXMLElement> bare(document.createElement("bare"));
  EXPECT_FALSE(bare->hasAttribute());
  EXPECT_EQ(element->getFirstAttribute()->name(), "a1");
  EXPECT_EQ(element->getFirstNode(), element->getFirstAttribute());
}

// The second call finds "ID" although it asks for "id", and replaces the value in place. The list
// therefore ends as "a1 a2 ID", with no second entry under the other spelling.
TEST_F(Containers, SetAttributeOfAnExistingNameKeepsItsSpelling) {
  element->setAttribute("ID", "1");
  element->setAttribute("id", "x\ty");
  EXPECT_EQ(element->getAttributeNode("id")->name(), "ID");
  // An existing attribute holds the value as a new one would: normalized.
  EXPECT_EQ(element->getAttribute("ID"), "x y");
  TNodeList attributes(&document);
  element->getAttributes(&attributes);
  EXPECT_EQ(NamesOf(attributes), "a1 a2 ID");
}

// The first call in the loop creates the attribute and the second updates it, and both must store
// the same text. Deleting the removed node lets the next value start from a missing attribute
// again.
TEST_F(Containers, SetAttributeStoresTheSameTextForNewAndExistingAttributes) {
  for (const char* value : {"x &amp; y", "a&#x3C;b", "p\tq"}) {
    element->setAttribute("fresh", value);
    const std::string created = element->getAttribute("fresh");
    element->setAttribute("fresh", value);
    EXPECT_EQ(element->getAttribute("fresh"), created) << value;
    delete element->removeAttributeNode(element->getAttributeNode("fresh"));
  }
  EXPECT_EQ(element->getAttribute("ID"), "");
  element->setAttribute("ID", "x &amp; y");
  // Setting the same source text again must start from that text and not from the stored value, so
  // the result is "x & y" both times.
  element->setAttribute("ID", "x &amp; y");
  EXPECT_EQ(element->getAttribute("ID"), "x & y");
}

// The bare "&" starts no valid reference, so the value is refused. It has to be processed in full
// before the old one is overwritten, or the attribute would be left changed after the exception.
TEST_F(Containers, SetAttributeOfAnExistingNameKeepsTheOldValueWhenTheNewOneIsRefused) {
  element->setAttribute("ID", "old");
  EXPECT_THROW(element->setAttribute("ID", "Tom & Jerry"), EXMLParserError);
  EXPECT_EQ(element->getAttribute("ID"), "old");
}

TEST_F(Containers, NewAttributesAreNormalized) {
  element->setAttribute("fresh", "x\ty");
  EXPECT_EQ(element->getAttribute("fresh"), "x y");
  std::unique_ptr<TXMLAttr> attr(document.createAttribute("a", "x\ty"));
  EXPECT_EQ(attr->value(), "x y");
  EXPECT_FALSE(attr->StandardAttribute());
}

// Each refused attribute stays with whoever held it before: unique pointers keep the loose ones,
// while other and ownerless keep the linked ones. The document of the foreign attribute is
// declared first so that it outlives the attribute.
TEST_F(Containers, SetAttributeNodeRefusals) {
  TXMLDocument otherDocument;
  std::unique_ptr<TXMLElement> other(document.createElement("other"));
  TXMLAttr* taken = document.createAttribute("t", "");
  other->setAttributeNode(taken);
  std::unique_ptr<TXMLAttr> foreign(otherDocument.createAttribute("f", ""));
  std::unique_ptr<TXMLAttr> sameName(document.createAttribute("A1", ""));
  TNodeList ownerless(&document);
  TXMLAttr* listed = document.createAttribute("listed", "");
  // This attribute is in use by sitting in a list, without belonging to any element, so the
  // refusal cannot depend on finding a parent element.
  ownerless.appendChild(listed);
  struct Case {
    std::function<void()> action;
    std::uint8_t code;
    std::string message;
  };
  const Case cases[] = {
      {[&] { element->setAttributeNode(sameName.get()); }, 15,
       "TContainer.setAttributeNode: element already contains the attribute \"A1\""},
      {[&] { element->setAttributeNode(element->getFirstAttribute()); }, 15,
       "TContainer.setAttributeNode: element already contains the attribute \"a1\""},
      {[&] { element->setAttributeNode(taken); }, 10,
       "TContainer.setAttributeNode: attribute already in use"},
      {[&] { element->setAttributeNode(listed); }, 10,
       "TContainer.setAttributeNode: attribute already in use"},
      {[&] { element->setAttributeNode(foreign.get()); }, 4,
       "TContainer.setAttributeNode: wrong document in attribute node"},
      {[&] { element->setAttributeNode(nullptr); }, 12,
       "TContainer.setAttributeNode: you are trying to set not exist attribute"},
      {[&] { element->setAttribute("1x", "v"); }, 5,
       "TXMLDocument.TXMLNode.Create('1x'): invalid character(s) for name"},
  };
  // The dump is taken once and compared after each case, so a refusal that changed the element
  // would show up at the case that caused it.
  const std::string before = DumpTree(element.get());
  for (const Case& c : cases) {
    const EDOMException e = DOMErrorOf(c.action);
    EXPECT_EQ(e.Code, c.code) << c.message;
    EXPECT_EQ(e.Message, c.message);
    EXPECT_EQ(DumpTree(element.get()), before);
  }
  EXPECT_EQ(taken->ParentNode, other.get());
}

TEST_F(Containers, SetAttributeNodeAppends) {
  TXMLAttr* attr = document.createAttribute("new", "v");
  EXPECT_EQ(element->setAttributeNode(attr), attr);
  EXPECT_EQ(attr->ParentNode, element.get());
  // The new attribute lands at the very end, behind c3: the list does not keep attributes grouped
  // in front of the content.
  EXPECT_EQ(element->Nodes->getLast(), attr);
}

// A missing name gives null and no exception. A removed attribute has no parent any more and must
// be freed by the caller, which the unique pointers do.
TEST_F(Containers, RemoveAttribute) {
  EXPECT_EQ(element->removeAttribute("missing"), nullptr);
  std::unique_ptr<TXMLAttr> removed(element->removeAttribute("A2"));
  EXPECT_EQ(removed->name(), "a2");
  EXPECT_EQ(removed->ParentNode, nullptr);
  EXPECT_EQ(element->getAttributeNode("a2"), nullptr);
  std::unique_ptr<TXMLAttr> byNode(element->removeAttributeNode(element->getFirstAttribute()));
  EXPECT_FALSE(element->hasAttribute());
}

// Indexes count from 1 and cover child elements only: getChild(1) is c1 although two attributes, a
// text and a comment stand before it. An index past the last element gives null, and so does the
// previous sibling of c1, despite the comment in front of it.
TEST_F(Containers, ChildElementsByIndex) {
  EXPECT_EQ(element->getChild(2)->tagName(), "c2");
  EXPECT_EQ(element->getChild(1), element->getFirstChild());
  EXPECT_EQ(element->getChild(4), nullptr);
  EXPECT_TRUE(element->hasChild());
  EXPECT_EQ(element->getChild(2)->nextSibling()->tagName(), "c3");
  EXPECT_EQ(element->getChild(2)->previousSibling()->tagName(), "c1");
  EXPECT_EQ(element->getChild(1)->previousSibling(), nullptr);
  TNodeList children(&document);
  element->getChildren(&children);
  EXPECT_EQ(NamesOf(children), "c1 c2 c3");
  // getChildren fills the list with copies: the nodes differ, but their dumps are equal.
  EXPECT_NE(children.getFirst(), element->getFirstChild());
  EXPECT_EQ(DumpTree(children.getFirst()), DumpTree(element->getFirstChild()));
}

TEST_F(Containers, TypedAccessorsFilterTheOneList) {
  element->setPI(document.createProcessingInstruction("p", "d"));
  element->setCData(document.createCDATASection("cd"));
  EXPECT_EQ(element->getFirstCharData()->Value, "text");
  EXPECT_EQ(element->getFirstComment()->Value, "c");
  EXPECT_EQ(element->getFirstPI()->target(), "p");
  EXPECT_EQ(element->getFirstCData()->Value, "cd");
  EXPECT_TRUE(element->hasCharData() && element->hasComment() && element->hasPI() && element->hasCData());
  const std::pair<std::function<void(TNodeList*)>, std::uint8_t> lists[] = {
      {[&](TNodeList* l) { element->getCharDatas(l); }, TEXT_NODE},
      {[&](TNodeList* l) { element->getComments(l); }, COMMENT_NODE},
      {[&](TNodeList* l) { element->getPIs(l); }, PROCESSING_INSTRUCTION_NODE},
      {[&](TNodeList* l) { element->getCDatas(l); }, CDATA_SECTION_NODE},
  };
  for (const auto& [fill, type] : lists) {
    TNodeList list(&document);
    fill(&list);
    ASSERT_EQ(list.length(), 1) << int(type);
    EXPECT_EQ(list.getFirst()->NodeType, type);
    // The list must hold a copy, so its node may not be the one that the element's own list finds
    // for this type.
    EXPECT_NE(list.getFirst(), element->Nodes->getRoot(type));
    fill(nullptr);  // a nil list collects nothing
  }
  // The target is matched without regard to case, so "P" removes "p". The remove calls detach a
  // node and return it, hence the delete.
  delete element->removePI("P");
  delete element->removeComment(element->getFirstComment());
  delete element->removeCharData(element->getFirstCharData());
  delete element->removeCData(element->getFirstCData());
  EXPECT_FALSE(element->hasCharData() || element->hasComment() || element->hasPI() || element->hasCData());
  // Unlike removeAttribute, which returns null for a missing name, removing a missing instruction
  // throws, and the message is that of the underlying list's removeChild.
  const EDOMException e = DOMErrorOf([&] { element->removePI("p"); });
  EXPECT_EQ(e.Code, INVALID_POINTER_ERR);
  EXPECT_EQ(e.Message, "TNodeList.removeChild: you are trying to remove not exist child");
}

// insertNode places the node directly behind the reference node, and a null reference means the
// end of the list. After removeNode the neighbours are joined again, so a2 follows a1 as before.
TEST_F(Containers, InsertAndRemoveNodes) {
  TXMLNode* comment = document.createComment("after a1");
  element->insertNode(comment, element->getFirstAttribute());
  EXPECT_EQ(element->getFirstAttribute()->NextNode, comment);
  element->insertNode(document.createComment("last"), nullptr);
  EXPECT_EQ(element->Nodes->getLast()->Value, "last");
  std::unique_ptr<TXMLNode> removed(element->removeNode(comment));
  EXPECT_EQ(element->getFirstAttribute()->NextNode->Name, "a2");
  std::unique_ptr<TXMLElement> child(element->removeChild(element->getChild(3)));
  EXPECT_EQ(child->tagName(), "c3");
  EXPECT_EQ(element->getChild(3), nullptr);
}

// Source and target are the same list here. Only the children present at the start may be copied;
// a walk that also visited the appended copies would never reach an end.
TEST_F(Containers, ListsOfTheContainerItselfCopyWhatItHeld) {
  element->getChildren(element->Nodes.get());
  EXPECT_EQ(NamesOf(*element->Nodes), "a1 a2 #3 #5 c1 c2 c3 c1 c2 c3");
  ExpectConsistent(*element->Nodes);
}

// setCharData takes over the node even when it does not link it: text of white space alone is
// deleted at once, so its pointer must not be used after the call. Text with other characters
// keeps its outer blanks.
TEST_F(Containers, SetCharDataDropsBlankText) {
  element->setCharData(new CountedText(" \t\r\n ", &document));
  EXPECT_EQ(CountedText::Alive, 0);
  EXPECT_EQ(element->Nodes->getLast()->Name, "c3");
  auto* kept = new CountedText(" a ", &document);
  element->setCharData(kept);
  EXPECT_EQ(element->Nodes->getLast(), kept);
  EXPECT_EQ(kept->Value, " a ");
  EXPECT_EQ(kept->ParentNode, element.get());
}

// The element's own text is already linked, so adding it again is refused before it could appear
// twice in the list.
TEST_F(Containers, SetCharDataRefusesLinkedAndNilText) {
  const std::string before = DumpTree(element.get());
  EXPECT_EQ(DOMErrorOf([&] { element->setCharData(element->getFirstCharData()); }).Code, INUSE_ATTRIBUTE_ERR);
  EXPECT_EQ(DOMErrorOf([&] { element->setCharData(nullptr); }).Code, INVALID_POINTER_ERR);
  EXPECT_EQ(DumpTree(element.get()), before);
}

// The search includes the element itself, compares case-sensitively, unlike attribute look-up, and
// treats "*" as an ordinary name that nothing here bears. For "c1" it finds the first child and
// the one added inside c2. The results are deep copies, so renaming one leaves the element's c1
// alone.
TEST_F(Containers, ElementsByTagNameArePreOrderCopies) {
  element->getChild(2)->appendChild(document.createElement("c1"));
  std::unique_ptr<TNodeList> own(element->getElementsByTagName("e"));
  ASSERT_EQ(own->length(), 1);
  EXPECT_EQ(DumpTree(own->getFirst()), DumpTree(element.get()));
  EXPECT_EQ(own->OwnerNode, element.get());
  std::unique_ptr<TNodeList> otherCase(element->getElementsByTagName("E"));
  EXPECT_FALSE(otherCase->hasChildNodes());
  std::unique_ptr<TNodeList> star(element->getElementsByTagName("*"));
  EXPECT_FALSE(star->hasChildNodes());
  std::unique_ptr<TNodeList> nested(element->getElementsByTagName("c1"));
  EXPECT_EQ(nested->length(), 2);
  EXPECT_EQ(DumpTree(nested->getFirst()), DumpTree(element->getChild(1)));
  EXPECT_EQ(nested->item(2, 1)->ParentNode, element.get());
  nested->getFirst()->setName("changed");
  EXPECT_EQ(element->getChild(1)->tagName(), "c1");
}

TEST_F(Containers, AttributesByTypeWalkTheTree) {
  element->getChild(2)->setAttribute("b", "1");
  element->getFirstChild()->getFirstChild()->setAttribute("g", "2");
  std::unique_ptr<TNodeList> undeclared(element->getAttributesByType(atCDATA));
  // An element's own attributes come first, then those of its descendants in document order: g
  // lies inside c1 and so precedes the b of c2. Attributes without a declaration count as atCDATA.
  EXPECT_EQ(NamesOf(*undeclared), "a1 a2 g b");
  EXPECT_NE(undeclared->getFirst(), element->getFirstAttribute());
  std::unique_ptr<TNodeList> ids(element->getAttributesByType(atID));
  EXPECT_FALSE(ids->hasChildNodes());
}

// The type is found through the parent element's name and the document type, so the same attribute
// changes from atCDATA to atID once a declaration exists. Without a document type, a matching
// declaration or a parent, the answer is atCDATA.
TEST_F(Containers, AttributeTypeComesFromTheDocumentType) {
  std::unique_ptr<TXMLAttr> loose(document.createAttribute("a1", ""));
  EXPECT_EQ(loose->GetAttrType(), atCDATA);
  EXPECT_EQ(element->getFirstAttribute()->GetAttrType(), atCDATA);  // no document type
  auto* documentType = new TDocumentType("e", &document);
  document.setDocumentType(documentType);
  documentType->SetAttDef("e", new TAttDef("a1", atID, "", dkImplied));
  EXPECT_EQ(element->getFirstAttribute()->GetAttrType(), atID);
  EXPECT_EQ(element->getAttributeNode("a2")->GetAttrType(), atCDATA);
  EXPECT_EQ(loose->GetAttrType(), atCDATA);  // no parent
  std::unique_ptr<TNodeList> ids(element->getAttributesByType(atID));
  EXPECT_EQ(NamesOf(*ids), "a1");
}

TEST_F(Containers, CloneIsADeepIndependentCopy) {
  element->setValue("value");
  // The last argument sets the standard flag, which the clone below does not carry over.
  element->setAttributeNode(new TXMLAttr("std", "1", &document, true));
  std::unique_ptr<TXMLElement> copy(element->cloneNode());
  EXPECT_EQ(DumpTree(copy.get()), DumpTree(element.get()));
  EXPECT_FALSE(copy->isLinked());
  EXPECT_EQ(copy->getFirstChild()->ParentNode, copy.get());
  EXPECT_FALSE(copy->getAttributeNode("std")->StandardAttribute());
  EXPECT_EQ(copy->OwnerDocument, &document);
  copy->getFirstChild()->getFirstChild()->setName("changed");
  EXPECT_EQ(element->getFirstChild()->getFirstChild()->tagName(), "g");
}

// The copies take the receiver's document all the way down, while the source keeps its nodes and
// their document. Inserting an element's content into itself adds one more set of the
// non-attribute nodes, and a null source does nothing.
TEST_F(Containers, InsertElementContentCopiesAllButAttributes) {
  TXMLDocument target;
  std::unique_ptr<TXMLElement> receiver(target.createElement("r"));
  receiver->InsertElementContent(element.get());
  EXPECT_EQ(NamesOf(*receiver->Nodes), "#3 #5 c1 c2 c3");
  EXPECT_EQ(receiver->getFirstChild()->getFirstChild()->OwnerDocument, &target);
  EXPECT_EQ(element->getFirstChild()->OwnerDocument, &document);
  EXPECT_EQ(NamesOf(*element->Nodes), "a1 a2 #3 #5 c1 c2 c3");
  element->InsertElementContent(element.get());
  EXPECT_EQ(NamesOf(*element->Nodes), "a1 a2 #3 #5 c1 c2 c3 #3 #5 c1 c2 c3");
  receiver->InsertElementContent(nullptr);
  ExpectConsistent(*element->Nodes);
}
