// The compact write layout: nothing between the nodes of an element, text as
// held, LF where the writer ends a line of its own.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "writer/WriterTestSupport.h"

using namespace XMLParser;
using XMLParserTest::Written;

namespace {

// <a x="1"><b>hi</b><!--c--><?p d?><e/></a> after a prolog comment.
TXMLElement* BuildSample(TXMLDocument& doc) {
  doc.setComment(doc.createComment("prolog"));
  TXMLElement* a = doc.createElement("a");
  doc.setDocumentElement(a);
  a->setAttribute("x", "1");
  TXMLElement* b = doc.createElement("b");
  a->appendChild(b);
  b->Nodes->appendChild(doc.createTextNode(" hi & <you> "));
  a->setComment(doc.createComment("c"));
  a->setPI(doc.createProcessingInstruction("p", "d"));
  a->appendChild(doc.createElement("e"));
  return a;
}

}  // namespace

TEST(CompactLayout, IsOffByDefault) {
  TXMLDocument doc;
  EXPECT_EQ(doc.WriteLayout, wlIndented);
}

TEST(CompactLayout, PutsNothingBetweenTheNodesOfAnElement) {
  TXMLDocument doc;
  BuildSample(doc);
  doc.WriteLayout = wlCompact;
  EXPECT_EQ(Written(doc),
            "<?xml version=\"1.0\"?>\n"
            "<!--prolog-->\n"
            "<a x=\"1\"><b>&#32;hi &amp; &lt;you> </b><!--c--><?p \"d\"?><e/></a>\n");
}

// Reading skips the white space before a text unless it is preserved, so
// a leading blank is written as a reference there.
TEST(CompactLayout, WritesALeadingBlankAsHeldWhereWhiteSpaceIsPreserved) {
  TXMLDocument doc;
  BuildSample(doc);
  doc.WriteLayout = wlCompact;
  doc.PreserveWhiteSpace = true;
  EXPECT_NE(Written(doc).find("<b> hi &amp; &lt;you> </b>"), std::string::npos);
}

// A node written on its own follows its document's layout too.
TEST(CompactLayout, AppliesToAnElementWrittenOnItsOwn) {
  TXMLDocument doc;
  TXMLElement* a = BuildSample(doc);
  doc.WriteLayout = wlCompact;
  EXPECT_EQ(Written(*a, 3), "<a x=\"1\"><b>&#32;hi &amp; &lt;you> </b><!--c--><?p \"d\"?><e/></a>");
  EXPECT_EQ(Written(*a->getFirstChild()->getFirstCharData(), 3), "&#32;hi &amp; &lt;you> ");
}

TEST(CompactLayout, EndsEachDeclarationOfTheInternalSubsetWithLF) {
  TXMLDocument doc;
  auto* type = new TDocumentType("a", &doc);
  doc.setDocumentType(type);
  auto* element = new TElementDecl("a", ctEMPTY, &doc);
  type->setElementDecl(element);
  auto* list = new TAttListDecl("a", &doc);
  list->AddAtt(new TAttDef("x", atCDATA, "v", dkDefault));
  list->AddAtt(new TAttDef("y", atCDATA, "", dkImplied));
  type->setAttListDecl(list);
  doc.setDocumentElement(doc.createElement("a"));
  doc.WriteLayout = wlCompact;
  EXPECT_EQ(Written(doc),
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE a [\n"
            "<!ELEMENT a  EMPTY>\n"
            "<!ATTLIST a \n"
            "x CDATA \"v\"\n"
            "y CDATA #IMPLIED>\n"
            "]>\n"
            "<a/>\n");
}
