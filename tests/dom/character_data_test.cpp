/*
 * Exercises character data nodes, processing instructions and document fragments on small nodes
 * built on the spot. Offset-based edits run from tables in which each row gets a fresh text node,
 * so no edit affects the next row. Refused calls go through DOMErrorOf, which hands back the
 * exception for its code and message to be compared. Nodes returned by splitText and cloneNode
 * belong to the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/DocumentFragment.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "dom/CountedNode.h"
#include "support/DOMError.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

struct EditCase {
  std::string text;
  std::function<void(TXMLText&)> edit;
  std::string expected;
};

// One call that must throw; text doubles as the expected value afterwards, since a refused edit
// may not leave a partial change.
struct RefusedCase {
  std::string text;
  std::function<void(TXMLText&)> edit;
  std::string message;
};

}  // namespace

TEST(CharacterData, ReadingByOffset) {
  TXMLText text("abcdef", nullptr);
  EXPECT_EQ(text.data(), "abcdef");
  EXPECT_EQ(text.length(), 6);
  EXPECT_EQ(text.substringData(0, 3), "abc");
  // A count that runs past the end is cut to what is left: from offset 4 of 6, a count of 10
  // yields two characters.
  EXPECT_EQ(text.substringData(4, 10), "ef");
  EXPECT_EQ(text.substringData(5, 0), "");
  EXPECT_EQ(text.Value, "abcdef");
}

// Inserting accepts an offset equal to the length, which appends. Deleting cuts an excessive
// count, so deleteData(2, 100) on "abcdef" leaves "ab", and replaceData with a count of zero acts
// as a plain insert.
TEST(CharacterData, Edits) {
  const EditCase cases[] = {
      {"abcdef", [](TXMLText& t) { t.insertData(6, "x"); }, "abcdefx"},
      {"abcdef", [](TXMLText& t) { t.insertData(0, "x"); }, "xabcdef"},
      {"", [](TXMLText& t) { t.insertData(0, "x"); }, "x"},
      {"abcdef", [](TXMLText& t) { t.deleteData(2, 2); }, "abef"},
      {"abcdef", [](TXMLText& t) { t.deleteData(2, 100); }, "ab"},
      {"abcdef", [](TXMLText& t) { t.deleteData(2, 0); }, "abcdef"},
      {"abcdef", [](TXMLText& t) { t.replaceData(4, 2, "XY"); }, "abcdXY"},
      {"abcdef", [](TXMLText& t) { t.replaceData(1, 0, "Z"); }, "aZbcdef"},
      {"abc", [](TXMLText& t) { t.appendData("de"); }, "abcde"},
  };
  for (const EditCase& c : cases) {
    TXMLText text(c.text, nullptr);
    c.edit(text);
    EXPECT_EQ(text.Value, c.expected);
  }
}

// Reading and deleting need an offset below the length, so empty text refuses even offset 0 with
// count 0. Inserting and splitting also accept the length itself, hence the 7 for a text of six
// characters. A bad range in replaceData is reported with the message of deleteData.
TEST(CharacterData, BadOffsetsAreRefusedWithoutChange) {
  const std::string substring = "TCharacterData.substring: invalid offset/count values";
  const std::string insert = "TCharacterData.insertData: invalid offset value";
  const std::string remove = "TCharacterData.deleteData: invalid offset/count values";
  const RefusedCase cases[] = {
      {"abcdef", [](TXMLText& t) { t.substringData(6, 1); }, substring},
      {"abcdef", [](TXMLText& t) { t.substringData(-1, 1); }, substring},
      {"abcdef", [](TXMLText& t) { t.substringData(0, -1); }, substring},
      {"", [](TXMLText& t) { t.substringData(0, 0); }, substring},
      {"abcdef", [](TXMLText& t) { t.insertData(7, "x"); }, insert},
      {"abcdef", [](TXMLText& t) { t.insertData(-1, "x"); }, insert},
      {"abcdef", [](TXMLText& t) { t.deleteData(2, -1); }, remove},
      {"abcdef", [](TXMLText& t) { t.deleteData(6, 1); }, remove},
      {"", [](TXMLText& t) { t.deleteData(0, 0); }, remove},
      {"abcdef", [](TXMLText& t) { t.replaceData(6, 0, "x"); }, remove},
      {"abcdef", [](TXMLText& t) { delete t.splitText(7); }, "TXMLText.splitText: invalid offset value"},
      {"abcdef", [](TXMLText& t) { delete t.splitText(-1); }, "TXMLText.splitText: invalid offset value"},
  };
  for (const RefusedCase& c : cases) {
    TXMLText text(c.text, nullptr);
    const EDOMException e = DOMErrorOf([&] { c.edit(text); });
    EXPECT_EQ(e.Code, INDEX_SIZE_ERR) << c.message;
    EXPECT_EQ(e.Message, c.message);
    EXPECT_EQ(text.Value, c.text);
  }
}

// The node keeps the part before the offset and the returned node holds the rest, so 2 gives "ab"
// and "cdef". Both ends are valid offsets and leave one half empty. The original is in no list
// here, and the new node is unlinked as well.
TEST(TextNodes, SplitText) {
  TXMLDocument document;
  const std::pair<int, std::pair<std::string, std::string>> cases[] = {
      {2, {"ab", "cdef"}}, {0, {"", "abcdef"}}, {6, {"abcdef", ""}}};
  for (const auto& [offset, parts] : cases) {
    TXMLText text("abcdef", &document);
    std::unique_ptr<TXMLText> rest(text.splitText(offset));
    EXPECT_EQ(text.Value, parts.first);
    EXPECT_EQ(rest->Value, parts.second);
    EXPECT_EQ(rest->OwnerDocument, &document);
    EXPECT_EQ(rest->NodeType, TEXT_NODE);
    EXPECT_FALSE(rest->isLinked());
  }
}

// The constructors neither decode references nor trim: "&amp;" stays five characters long and the
// outer blanks remain.
TEST(TextNodes, ConstructionStoresTheTextUnchanged) {
  TXMLDocument document;
  const TXMLText text(" a\t&amp; ", &document);
  const TXMLComment comment("c", &document);
  const TXMLCData section("<s>", &document);
  EXPECT_EQ(text.Value, " a\t&amp; ");
  EXPECT_EQ(text.NodeType, TEXT_NODE);
  EXPECT_EQ(comment.NodeType, COMMENT_NODE);
  EXPECT_EQ(section.NodeType, CDATA_SECTION_NODE);
  EXPECT_EQ(section.Value, "<s>");
  EXPECT_EQ(text.Name, "");
  EXPECT_EQ(comment.OwnerDocument, &document);
}

TEST(TextNodes, ClonesKeepClassAndAreIndependent) {
  TXMLDocument document;
  TXMLComment comment("note", &document);
  std::unique_ptr<TXMLComment> copy(comment.cloneNode());
  // Applied to a reference, typeid reports the class of the object itself, so a clone made as a
  // base class would be caught.
  const auto& copyObject = *copy;
  EXPECT_EQ(typeid(copyObject), typeid(TXMLComment));
  EXPECT_EQ(copy->NodeType, COMMENT_NODE);
  EXPECT_EQ(copy->Value, "note");
  EXPECT_EQ(copy->OwnerDocument, &document);
  EXPECT_FALSE(copy->isLinked());
  copy->appendData("!");
  EXPECT_EQ(comment.Value, "note");

  const TXMLCData section("s", nullptr);
  std::unique_ptr<TXMLCData> sectionCopy(section.cloneNode());
  const auto& sectionCopyObject = *sectionCopy;
  EXPECT_EQ(typeid(sectionCopyObject), typeid(TXMLCData));
  TXMLText text("t", nullptr);
  text.setName("named");
  std::unique_ptr<TXMLText> textCopy(text.cloneNode());
  const auto& textCopyObject = *textCopy;
  EXPECT_EQ(typeid(textCopyObject), typeid(TXMLText));
  EXPECT_EQ(textCopy->Name, "named");
}

TEST(ProcessingInstructions, TargetAndData) {
  TXMLDocument document;
  const TXMLPI pi("style", "href='a'", &document);
  EXPECT_EQ(pi.target(), "style");
  EXPECT_EQ(pi.data(), "href='a'");
  EXPECT_EQ(pi.NodeType, PROCESSING_INSTRUCTION_NODE);
  EXPECT_EQ(pi.OwnerDocument, &document);
}

// Only the target "xml" itself is reserved; names that begin with or hold
// those letters are ordinary targets.
TEST(ProcessingInstructions, RefusedTargets) {
  for (const std::string target : {"xml-stylesheet", "xml-model", "xmlfoo", "doxml", "XMLx"}) {
    EXPECT_EQ(TXMLPI(target, "d", nullptr).target(), target);
  }
  // The first three are the reserved target in different cases; the others fail as names, being
  // empty, starting with a digit or holding a blank. Both reasons give the same code and message.
  for (const std::string target : {"xml", "XML", "xMl", "", "1abc", "a b"}) {
    const EDOMException e = DOMErrorOf([&] { TXMLPI pi(target, "d", nullptr); });
    EXPECT_EQ(e.Code, INVALID_CHARACTER_ERR) << target;
    EXPECT_EQ(e.Message, "TXMLDocument.createProcessingInstruction: invalid character for name");
  }
}

TEST(ProcessingInstructions, CloneKeepsTheNameTestButNotTheTargetRule) {
  TXMLPI pi("target", "d", nullptr);
  pi.setName("xml-like");  // a name, though not an acceptable target
  std::unique_ptr<TXMLPI> copy(pi.cloneNode());
  EXPECT_EQ(copy->target(), "xml-like");
  EXPECT_EQ(copy->data(), "d");
  EXPECT_EQ(DOMErrorOf([&] { pi.setName("1x"); }).Code, INVALID_CHARACTER_ERR);
  // Assigning the field skips the test that setName makes, so the bad name is refused only when
  // cloneNode creates the copy.
  pi.Name = "1x";  // the field itself is not guarded
  EXPECT_EQ(DOMErrorOf([&] { delete pi.cloneNode(); }).Message,
            "TXMLDocument.TXMLNode.Create('1x'): invalid character(s) for name");
}

TEST(DocumentFragments, OwnAnOwnerlessList) {
  TXMLDocument document;
  auto fragment = std::make_unique<TDocumentFragment>(&document);
  EXPECT_EQ(fragment->NodeType, DOCUMENT_FRAGMENT_NODE);
  EXPECT_EQ(fragment->OwnerDocument, &document);
  EXPECT_EQ(fragment->Name, "");
  // With no owner node, the list leaves the ParentNode of its children null, though it still knows
  // the document.
  EXPECT_EQ(fragment->Nodes->OwnerNode, nullptr);
  EXPECT_EQ(fragment->Nodes->Document, &document);
  fragment->Nodes->appendChild(new CountedNode("a"));
  fragment->Nodes->appendChild(new CountedNode("b"));
  EXPECT_EQ(fragment->Nodes->getFirst()->ParentNode, nullptr);
  // Destroying the fragment also destroys its list and the nodes in it, which brings the live
  // count back to zero.
  fragment.reset();
  EXPECT_EQ(CountedNode::Alive, 0);
}
