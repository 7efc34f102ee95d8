// xmlparser select: the nodes or the value of an XPath expression, one per
// line, and an exit status of 1 when nothing is selected.
#include <gtest/gtest.h>

#include <string>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

using XMLParserTest::RunTool;
using XMLParserTest::TestDir;
using XMLParserTest::TRun;
using XMLParserTest::WriteFile;

namespace {

// Two books, the second with a comment and a quoted attribute value, and an element in a namespace
// whose prefix is declared on the root.
const char* const Catalogue =
    "<catalog xmlns:x=\"urn:x\"><book lang=\"en\"><title>XML &amp; you</title></book>"
    "<book lang=\"de\" note='say \"hi\"'><title>Zwei</title><!--c--></book><x:e/></catalog>\n";

TEST(ToolSelect, PrintsEachNodeOnALine) {
  WriteFile(TestDir() + "/c.xml", Catalogue);
  // An element prints as markup, so its ampersand stays escaped; the text() case below prints the
  // bare character.
  EXPECT_EQ((TRun{0, "<title>XML &amp; you</title>\n", ""}),
            RunTool("select \"//book[@lang='en']/title\" c.xml", TestDir()));
  // The note value is written in apostrophes in the source but printed in double quotes, so its
  // inner quotes turn into &quot;.
  EXPECT_EQ((TRun{0, "lang=\"en\"\nlang=\"de\"\nnote=\"say &quot;hi&quot;\"\n", ""}),
            RunTool("select '//book/@*' c.xml", TestDir()));
  EXPECT_EQ((TRun{0, "XML & you\nZwei\n", ""}), RunTool("select '//title/text()' c.xml", TestDir()));
  EXPECT_EQ((TRun{0, "<title>Zwei</title>\n<!--c-->\n", ""}),
            RunTool("select '//book[2]/node()' c.xml", TestDir()));
}

TEST(ToolSelect, PrintsValuesAndEveryFilesAnswer) {
  WriteFile(TestDir() + "/c.xml", Catalogue);
  WriteFile(TestDir() + "/d.xml", "<catalog><book/></catalog>");
  // One answer for each file, in argument order: two books in c.xml, one in d.xml.
  EXPECT_EQ((TRun{0, "2\n1\n", ""}), RunTool("select 'count(//book)' c.xml d.xml", TestDir()));
  EXPECT_EQ((TRun{0, "Infinity\n", ""}), RunTool("select '1 div 0' c.xml", TestDir()));
  // A false value is still a value, so the status is 0, unlike an empty node set.
  EXPECT_EQ((TRun{0, "false\n", ""}), RunTool("select 'boolean(//nothing)' c.xml", TestDir()));
  // The string value of a node set is that of its first node, so Zwei is not printed.
  EXPECT_EQ((TRun{0, "XML & you\n", ""}), RunTool("select 'string(//title)' c.xml", TestDir()));
}

TEST(ToolSelect, ExitsWithOneWhenNothingIsSelected) {
  WriteFile(TestDir() + "/c.xml", Catalogue);
  EXPECT_EQ((TRun{1, "", ""}), RunTool("select //nothing c.xml", TestDir()));
  WriteFile(TestDir() + "/d.xml", "<catalog><book/></catalog>");
  // Both books in c.xml have a title child, so nothing matches there. That gives status 1 even
  // though d.xml prints its book.
  EXPECT_EQ((TRun{1, "<book/>\n", ""}), RunTool("select '//book[not(*)]' c.xml d.xml", TestDir()));
}

TEST(ToolSelect, BindsPrefixesGivenOrDeclared) {
  WriteFile(TestDir() + "/c.xml", Catalogue);
  // Prefixes match by URI: p finds the element, which prints with its own prefix x.
  EXPECT_EQ((TRun{0, "<x:e/>\n", ""}), RunTool("select --namespace p=urn:x //p:e c.xml", TestDir()));
  EXPECT_EQ((TRun{0, "<x:e/>\n", ""}), RunTool("select //x:e c.xml", TestDir()));
  // With q neither given nor declared, the message names the file. Position 3 counts from one,
  // past the two slashes.
  EXPECT_EQ(
      (TRun{2, "",
            "c.xml: XPath expression \"//q:e\", position 3: a namespace declaration for the prefix \"q\" "
            "expected.\n"}),
      RunTool("select //q:e c.xml", TestDir()));
  const TRun bad = RunTool("select --namespace p //p:e c.xml", TestDir());
  EXPECT_EQ(2, bad.Status);
  EXPECT_EQ(0u, bad.Err.find("xmlparser: --namespace needs PREFIX=URI")) << bad.Err;
}

TEST(ToolSelect, RefusesAFaultyExpressionBeforeReadingAnyFile) {
  // The file does not exist, yet the message is about the expression. Position 5 is just past its
  // four characters.
  const TRun run = RunTool("select '//b[' missing.xml", TestDir());
  EXPECT_EQ(2, run.Status);
  EXPECT_EQ(0u, run.Err.find("xmlparser: XPath expression \"//b[\", position 5: node test expected.\n"))
      << run.Err;
  EXPECT_EQ(2, RunTool("select //b", TestDir()).Status);
}

}  // namespace

#endif
