/*
 * Exercises a document as the container of its own prolog, document type and root element, which
 * share one node list with the version attribute it starts with. NamesOf turns that list into one
 * string, so a single comparison covers both content and order. DOMErrorOf runs an action that has
 * to throw and hands back the exception, whose code and message are then compared. Nodes from the
 * factories are unlinked and belong to the caller, so a test either links them, which passes them
 * to the tree, or holds them in a unique_ptr.
 */
#include "XMLParser/dom/Document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/DOMImplementation.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/Reference.h"
#include "dom/ListProbe.h"
#include "support/DOMError.h"

using namespace XMLParser;
using namespace XMLParserTest;

TEST(Document, ANewDocumentHoldsOnlyTheVersion) {
  TXMLDocument document;
  EXPECT_EQ(document.NodeType, DOCUMENT_NODE);
  EXPECT_EQ(document.Name, "");
  EXPECT_EQ(document.OwnerDocument, &document);
  EXPECT_EQ(document.Nodes->OwnerNode, &document);
  EXPECT_EQ(document.Nodes->Document, &document);
  EXPECT_EQ(NamesOf(*document.Nodes), "version");
  EXPECT_EQ(document.getVersion(), "1.0");
  // The flag marks the version the document made itself; removal by name is refused for it.
  EXPECT_TRUE(document.getAttributeNode("version")->StandardAttribute());
  EXPECT_EQ(document.getDocumentElement(), nullptr);
  EXPECT_EQ(document.getDocumentType(), nullptr);
  EXPECT_EQ(document.getEncoding(), "");
  EXPECT_FALSE(document.getStandalone());
  EXPECT_EQ(document.WriteMode, wmStandard);
  EXPECT_EQ(document.Parser, nullptr);
  EXPECT_EQ(document.IDAttributes, nullptr);
  EXPECT_EQ(document.domImplementation()->Document, &document);
}

// Validation lends the document its list of ID attributes; the document
// never frees it.
TEST(Document, LeavesIDAttributesToTheirOwner) {
  // Declared outside the block so that the list outlives the document. It lives on the stack, so a
  // document that deleted it would corrupt memory.
  TNodeList ids(nullptr);
  {
    TXMLDocument document;
    document.IDAttributes = &ids;
    document.Clear();
    // Clear empties the document's own nodes but has to leave the borrowed pointer as it was.
    EXPECT_EQ(document.IDAttributes, &ids);
  }
  EXPECT_FALSE(ids.hasChildNodes());
}

TEST(Document, PrologValues) {
  TXMLDocument document;
  document.setVersion("1.1");
  document.setEncoding("UTF-8");
  EXPECT_EQ(document.getVersion(), "1.1");
  EXPECT_EQ(document.getEncoding(), "UTF-8");
  document.setStandalone(true);
  // Standalone is kept as the text yes or no in an ordinary attribute, which is why it can also be
  // written through setAttribute below.
  EXPECT_EQ(document.getAttribute("standalone"), "yes");
  EXPECT_TRUE(document.getStandalone());
  document.setStandalone(false);
  EXPECT_EQ(document.getAttribute("standalone"), "no");
  EXPECT_FALSE(document.getStandalone());
  // The text is compared without regard to case, so a value written past setStandalone still reads
  // as true.
  document.setAttribute("standalone", "YES");
  EXPECT_TRUE(document.getStandalone());
  // Each name appears once although standalone was set three times: setting an existing attribute
  // changes its value and leaves its place in the list.
  EXPECT_EQ(NamesOf(*document.Nodes), "version encoding standalone");
}

TEST(Document, OneDocumentElement) {
  TXMLDocument document;
  TXMLElement* root = document.createElement("root");
  document.setDocumentElement(root);
  EXPECT_EQ(document.getDocumentElement(), root);
  EXPECT_EQ(root->ParentNode, &document);
  // A refused element stays with the caller, so the unique_ptr has to free it.
  std::unique_ptr<TXMLElement> second(document.createElement("second"));
  const EDOMException e = DOMErrorOf([&] { document.setDocumentElement(second.get()); });
  EXPECT_EQ(e.Code, INVALID_CHARACTER_ERR);
  EXPECT_EQ(e.Message, "TXMLDocument.setDocumentElement: documentElement alredy exists");
  EXPECT_EQ(document.getDocumentElement(), root);
  EXPECT_FALSE(second->isLinked());
}

TEST(Document, LinkedDocumentElementIsRefused) {
  TXMLDocument document;
  std::unique_ptr<TXMLElement> holder(document.createElement("holder"));
  TXMLElement* child = document.createElement("child");
  holder->appendChild(child);
  // The child already hangs below holder, which goes on owning it. Accepting it here would give
  // one node two owners.
  const EDOMException e = DOMErrorOf([&] { document.setDocumentElement(child); });
  EXPECT_EQ(e.Code, INUSE_ATTRIBUTE_ERR);
  EXPECT_EQ(e.Message, "TNamedNodeMap.setNamedItem: attribute \"child\" already in use (use clone)");
  EXPECT_EQ(document.getDocumentElement(), nullptr);
}

TEST(Document, DocumentTypeStandsBeforeTheElement) {
  TXMLDocument before;
  before.setDocumentElement(before.createElement("root"));
  // The document type has the same name as the element, so the list reads "root root" and only the
  // PreviousNode check below tells which of the two comes first.
  auto* documentType = new TDocumentType("root", &before);
  before.setDocumentType(documentType);
  EXPECT_EQ(NamesOf(*before.Nodes), "version root root");
  EXPECT_EQ(before.getDocumentElement()->PreviousNode, documentType);
  EXPECT_EQ(before.getDocumentType(), documentType);

  TXMLDocument after;
  // A comment has no name, so NamesOf shows it as #5, from its node type. The document type goes
  // behind it, and the element added last ends up at the end.
  after.setComment(after.createComment("c"));
  after.setDocumentType(new TDocumentType("r", &after));
  after.setDocumentElement(after.createElement("r"));
  EXPECT_EQ(NamesOf(*after.Nodes), "version #5 r r");
  // Both of the last two nodes are called r, so the node type has to show that the element is the
  // last one.
  EXPECT_EQ(after.Nodes->getLast()->NodeType, ELEMENT_NODE);

  // This node is still linked in the first document, which owns it, so the second must refuse it.
  const EDOMException e = DOMErrorOf([&] { after.setDocumentType(documentType); });
  EXPECT_EQ(e.Code, INUSE_ATTRIBUTE_ERR);
  EXPECT_EQ(e.Message, "TNodeList.insertBefore: attribute already in use (use clone)");
}

TEST(Document, ClearStartsAgainWithTheVersion) {
  TXMLDocument document;
  document.setVersion("1.1");
  document.setEncoding("latin1");
  document.setDocumentElement(document.createElement("root"));
  // Set to something other than the initial wmStandard, so that the check after Clear can tell a
  // kept value from a reset one.
  document.WriteMode = wmLinkedDTD;
  // Clear has to empty this list object and not replace it, so that pointers to the list stay
  // valid across the call.
  TNodeList* nodes = document.Nodes.get();
  document.Clear();
  EXPECT_EQ(NamesOf(*document.Nodes), "version");
  EXPECT_EQ(document.getVersion(), "1.0");
  EXPECT_TRUE(document.getFirstAttribute()->StandardAttribute());
  EXPECT_EQ(document.getEncoding(), "");
  EXPECT_EQ(document.WriteMode, wmLinkedDTD);
  EXPECT_EQ(document.Nodes.get(), nodes);
}

TEST(Document, TheStandardVersionIsRemovedOnlyAsANode) {
  TXMLDocument document;
  // The name is matched without regard to case, and the message repeats the caller's spelling.
  const EDOMException e = DOMErrorOf([&] { document.removeAttribute("VERSION"); });
  EXPECT_EQ(e.Code, INUSE_ATTRIBUTE_ERR);
  EXPECT_EQ(e.Message, "TXMLDocument.removeAttribute: you are trying to remove default attribute VERSION");
  EXPECT_EQ(document.getVersion(), "1.0");
  // Removal by node is allowed even for the standard version. The node is unlinked and returned,
  // so the caller has to free it.
  std::unique_ptr<TXMLAttr> version(document.removeAttributeNode(document.getAttributeNode("version")));
  EXPECT_EQ(version->value(), "1.0");
  EXPECT_FALSE(document.hasAttribute());
  // With the attribute gone there is no fallback to 1.0; the getter returns an empty string.
  EXPECT_EQ(document.getVersion(), "");
}

TEST(Document, FactoriesMakeUnlinkedNodesOfTheDocument) {
  TXMLDocument document;
  const std::unique_ptr<TXMLNode> nodes[] = {
      std::unique_ptr<TXMLNode>(document.createElement("e")),
      std::unique_ptr<TXMLNode>(document.createDocumentFragment()),
      std::unique_ptr<TXMLNode>(document.createTextNode("t")),
      std::unique_ptr<TXMLNode>(document.createComment("c")),
      std::unique_ptr<TXMLNode>(document.createCDATASection("d")),
      std::unique_ptr<TXMLNode>(document.createProcessingInstruction("p", "data")),
      std::unique_ptr<TXMLNode>(document.createAttribute("a", "v")),
      std::unique_ptr<TXMLNode>(document.createEntityReference("ent")),
  };
  // Matched by index with the nodes above, so a factory added there needs its type at the same
  // position here.
  const std::uint8_t types[] = {1, 14, 3, 5, 4, 6, 2, 7};
  for (std::size_t i = 0; i < std::size(nodes); ++i) {
    EXPECT_EQ(nodes[i]->NodeType, types[i]);
    EXPECT_EQ(nodes[i]->OwnerDocument, &document);
    EXPECT_FALSE(nodes[i]->isLinked());
  }
  EXPECT_EQ(nodes[7]->Name, "ent");
  // The data of a processing instruction is stored as the node's value, its target as the name.
  EXPECT_EQ(nodes[5]->Value, "data");
}

TEST(Document, FactoriesApplyTheNameTests) {
  TXMLDocument document;
  // The delete matters only if the factory fails to throw: the node it then returns would
  // otherwise leak.
  const EDOMException attr = DOMErrorOf([&] { delete document.createAttribute("1x", "v"); });
  EXPECT_EQ(attr.Code, INVALID_CHARACTER_ERR);
  // Attributes and elements share this message because the name is tested when the node is
  // created. The reserved target below passes that test as a name and is refused by the factory
  // itself.
  EXPECT_EQ(attr.Message, "TXMLDocument.TXMLNode.Create('1x'): invalid character(s) for name");
  const EDOMException element = DOMErrorOf([&] { delete document.createElement("a b"); });
  EXPECT_EQ(element.Message, "TXMLDocument.TXMLNode.Create('a b'): invalid character(s) for name");
  const EDOMException pi = DOMErrorOf([&] { delete document.createProcessingInstruction("Xml", ""); });
  EXPECT_EQ(pi.Code, INVALID_CHARACTER_ERR);
  EXPECT_EQ(pi.Message, "TXMLDocument.createProcessingInstruction: invalid character for name");
}

TEST(DOMImplementation, AnswersByAttributeValues) {
  TXMLDocument document;
  const TDOMImplementation* implementation = document.domImplementation();
  // The feature name plays no part. The answer is true when some attribute of the document has
  // exactly the version as its value: "1.0" matches the version attribute, and "2.0" matches only
  // once the encoding is set to that text.
  EXPECT_TRUE(implementation->hasFeature("anything", "1.0"));
  EXPECT_FALSE(implementation->hasFeature("XML", "2.0"));
  document.setEncoding("2.0");
  EXPECT_TRUE(implementation->hasFeature("", "2.0"));
  EXPECT_FALSE(implementation->hasFeature("XML", "1.0 "));
  // Without a document there are no attributes to compare, so the answer is false.
  EXPECT_FALSE(TDOMImplementation(nullptr).hasFeature("XML", "1.0"));
}
