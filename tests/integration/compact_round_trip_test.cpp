// The compact layout adds no white space inside the document element, so
// reading its output gives exactly the tree that was written, text included.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "integration/DocumentIO.h"
#include "support/TestFiles.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// The parameter is the XML source of one document.
class CompactRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(CompactRoundTrip, ReadingTheOutputGivesTheSameTree) {
  std::unique_ptr<TXMLDocument> original = ParseText(GetParam());
  original->WriteLayout = wlCompact;
  const std::string written = WrittenText(*original);
  // Line ends in this layout are LF alone. A carriage return in the output would have to come from
  // the layout, as no document below contains one.
  EXPECT_EQ(written.find('\r'), std::string::npos) << written;
  std::unique_ptr<TXMLDocument> reread = ParseText(written);
  EXPECT_EQ(DumpTree(reread.get()), DumpTree(original.get())) << written;
  // The layout is a setting of the document object and is not carried by the text, so the reread
  // document needs it again before its output can match.
  reread->WriteLayout = wlCompact;
  EXPECT_EQ(WrittenText(*reread), written);
}

// Between them the documents hold both kinds of quotes in a value, blanks around elements, CDATA,
// nodes before and after the root, a byte above ASCII under ISO-8859-1, and an internal DTD whose
// entity is used in the content.
INSTANTIATE_TEST_SUITE_P(
    Documents, CompactRoundTrip,
    ::testing::Values("<a q='say \"hi\"' amp=\"Tom &amp; Jerry\" all=\"&quot;'&lt;&gt;&amp;\"/>",
                      "<p>one <b>two</b> three<!--c-->four</p>", "<a>  padded\ttext  <b> x </b>  </a>",
                      "<a>line one\nline two</a>", "<a>if a &lt; b; then</a>",
                      "<a><![CDATA[<b>&amp;</b> ]]> tail</a>", "<a><?p \"d\"?><!-- c --><b/></a>",
                      "<!--pre--><?pre \"x\"?><a><b><c>t</c><d/></b><e x=\"1\"/>tail</a><!--post-->",
                      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?><a>\xE9</a>",
                      "<!DOCTYPE a [<!ELEMENT a (#PCDATA|b)*><!ELEMENT b EMPTY>"
                      "<!ATTLIST b k (x|y) 'x' n CDATA #IMPLIED><!ENTITY e 'text'>]><a>&e;<b n='1'/></a>"));

// The DTD file that a write mode puts beside the document ends its lines
// with LF too.
TEST(CompactLayoutFiles, TheDTDFileHasLFLineEnds) {
  std::unique_ptr<TXMLDocument> document =
      ParseText("<!DOCTYPE a [<!ELEMENT a (b)*><!ELEMENT b EMPTY>]><a><b/><b/></a>");
  document->WriteLayout = wlCompact;
  document->WriteMode = wmExternalDTD;
  // Both files are written and read by relative name, so the test directory has to be the current
  // one before Write runs.
  TWorkingDirectory inDir(XMLParserTest::TestDir());
  document->Write("doc.xml");
  EXPECT_EQ(XMLParserTest::ReadFile("doc.xml"),
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"a.dtd\" []>\n<a><b/><b/></a>\n");
  // The DTD file takes its name from the document type, a. The declarations are written out anew
  // and not copied from the source, so "(b)*" comes back as "(b )*".
  EXPECT_EQ(XMLParserTest::ReadFile("a.dtd"), "<!ELEMENT a (b )*>\n<!ELEMENT b  EMPTY>\n");
}

}  // namespace
