/*
 * Runs the tool's dtd command on documents in a fresh test directory and compares status, standard
 * output and standard error as one TRun value. The cases cover a document whose declarations come
 * from both subsets, one with no document type, and two that fail to parse. The tests are compiled
 * where XMLPARSER_CLI_PATH is defined.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

using XMLParserTest::ReadFile;
using XMLParserTest::RunTool;
using XMLParserTest::TestDir;
using XMLParserTest::TRun;
using XMLParserTest::WriteFile;

// The external DTD is read first; every entry then writes itself at level 0,
// an external entity as its reference only.
TEST(DtdCommandTest, PrintsEveryDeclarationInTheWritersForm) {
  const std::string dir = TestDir();
  std::filesystem::create_directory(dir + "/sub");
  // Declares r outside the document, so its place at the end of the expected text shows the order
  // in which the two subsets are read.
  WriteFile(dir + "/sub/ext.dtd", "<!ELEMENT r (i*)>\n");
  WriteFile(dir + "/sub/x.ent", "a & b");
  WriteFile(dir + "/sub/d.xml",
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE r SYSTEM \"ext.dtd\" [\n"
            "<!ELEMENT i EMPTY>\n"
            "<!ATTLIST i id ID #REQUIRED ref IDREF #IMPLIED>\n"
            "<!ENTITY e \"v\">\n"
            "<!ENTITY x SYSTEM \"x.ent\">\n"
            "<!NOTATION n SYSTEM \"viewer\">\n"
            "<!-- c -->\n"
            "]>\n"
            "<r/>\n");
  // The internal subset is read first.
  const std::string declarations =
      "<!ELEMENT i  EMPTY>\r\n"
      "<!ATTLIST i \r\n"
      "          id ID #REQUIRED\r\n"
      "          ref IDREF #IMPLIED>\r\n"
      " <!ENTITY e \"v\">\r\n"
      "<!ENTITY x  SYSTEM \"x.ent\">\r\n"
      "<!NOTATION n\r\n"
      "          SYSTEM \"viewer\">\r\n"
      "<!--c -->\r\n"
      "<!ELEMENT r (i* )>\r\n";
  EXPECT_EQ((TRun{0, declarations, ""}), RunTool("dtd sub/d.xml", dir));
  // Printing writes no entity file over the one that was read.
  EXPECT_EQ("a & b", ReadFile(dir + "/sub/x.ent"));
  // The tool runs one directory up, so an extra name here would be a file written beside the
  // document.
  EXPECT_EQ(std::vector<std::string>({"d.xml", "ext.dtd", "x.ent"}), XMLParserTest::FilesIn(dir + "/sub"));
}

TEST(DtdCommandTest, NoDocumentTypePrintsNothing) {
  const std::string dir = TestDir();
  WriteFile(dir + "/plain.xml", "<a/>");
  // A missing document type is no error: status 0 with nothing printed.
  EXPECT_EQ((TRun{0, "", ""}), RunTool("dtd plain.xml", dir));
}

TEST(DtdCommandTest, ParseErrorsPrintAsForCheck) {
  const std::string dir = TestDir();
  std::filesystem::create_directory(dir + "/sub");
  WriteFile(dir + "/sub/tags.xml", "<a>\n</b>");
  WriteFile(dir + "/sub/bad.dtd", "<!ELEMENT a EMPTY>\n<!ATTLIST a x CDATA>\n");
  WriteFile(dir + "/sub/ext.xml", "<!DOCTYPE a SYSTEM \"bad.dtd\">\n<a/>");
  EXPECT_EQ((TRun{1, "", "sub/tags.xml:2: Start-tag name does not match end-tag name\n"}),
            RunTool("dtd sub/tags.xml", dir));
  // The message names the DTD with its directory, though the document refers to it as bad.dtd.
  EXPECT_EQ((TRun{1, "", "sub/bad.dtd:2: Attribute defaults required or incorrect.\n"}),
            RunTool("dtd sub/ext.xml", dir));
}

#endif
