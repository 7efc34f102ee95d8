/*
 * Tests the command line program from outside: each test prepares input files or uses the
 * examples, runs the tool through RunTool() and checks exit status and output text. Status 0
 * stands for success, 1 for problems found in a document, and 2 for wrong usage or a main file
 * that cannot be read. Messages compared in full pin their wording, so a change to the tool's
 * texts has to be made here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

namespace {

using XMLParserTest::RunTool;
using XMLParserTest::TRun;

// Used as the working directory of runs, so that reports show short relative names such as
// library/invalid.xml whatever the absolute path is.
const std::string Examples = XMLPARSER_EXAMPLES_DIR;

}  // namespace

TEST(CliTest, CheckReportsBadFilesLikeACompiler) {
  const TRun good = RunTool("check catalog.xml", Examples);
  EXPECT_EQ(0, good.Status);
  EXPECT_EQ("", good.Out + good.Err);
  // The good file must add nothing to the report, and the bad one sets the status for the whole
  // run. The path is expected exactly as typed, with its detour through ../examples.
  const TRun bad = RunTool("check catalog.xml ../examples/bad.xml", Examples);
  EXPECT_EQ(1, bad.Status);
  EXPECT_EQ("../examples/bad.xml:4: Start-tag name does not match end-tag name\n", bad.Err);
}

// The example of the quick start: every deliberate mistake is found.
TEST(CliTest, LibraryExampleShowsItsFindings) {
  EXPECT_EQ((TRun{0, "", ""}), RunTool("validate library/valid.xml", Examples));
  // The line about the id b3 is expected twice, with other findings in between, so the comparison
  // pins the order of the findings and how often each is printed as well as the wording.
  const std::string findings =
      "library/invalid.xml: id: [Element: \"book\" Attribute: \"id\" Value: \"b3\"]: Attribute's value of "
      "type ID "
      "appears more than once.\n"
      "library/invalid.xml: shelf: [Element: \"shelf\" Attribute: \"label\"]: Element does not contain "
      "#REQUIRED "
      "attribute.\n"
      "library/invalid.xml: book: [Element \"book\"]: Content of the element does not match its "
      "declaration.\n"
      "library/invalid.xml: id: [Element: \"book\" Attribute: \"id\" Value: \"b3\"]: Attribute's value of "
      "type ID "
      "appears more than once.\n"
      "library/invalid.xml: isbn: [Element \"isbn\"]: Element is not declared.\n"
      "library/invalid.xml: book: [Element: \"loan\" Attribute: \"book\" Value: \"b9\"]: The value of an "
      "IDREF "
      "Attribute matches the value of a nonexisting ID attribute.\n";
  EXPECT_EQ((TRun{1, "", findings}), RunTool("validate library/invalid.xml", Examples));
}

TEST(CliTest, StandardAndTreeDomErrors) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/nameless.xml", "<a>\n</>");
  XMLParserTest::WriteFile(dir + "/pi.xml", "<a><?XmL?></a>");
  EXPECT_EQ(0, RunTool("check nameless.xml", dir).Status);
  const TRun strict = RunTool("check --standard nameless.xml", dir);
  EXPECT_EQ(1, strict.Status);
  EXPECT_EQ("nameless.xml:2: Illegal occurence of \">\"\n", strict.Err);
  const TRun dom = RunTool("check pi.xml", dir);
  EXPECT_EQ(1, dom.Status);
  // rfind with position 0 can match only at the start, so this asks whether the report begins with
  // the prefix; the rest of the message is left open.
  EXPECT_EQ(0u, dom.Err.rfind("pi.xml: XML-DOM [", 0)) << dom.Err;
}

// The CDATA text holds a real newline, tab, quotes and a byte of value 1. They must come out as
// the escapes \n, \t, \" and \x01, since a raw newline would split the node over two lines.
// Attributes are listed before child nodes, one level deeper than their element.
TEST(CliTest, TreePrintsOneQuotedLinePerNode) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/t.xml", "<a x='1'><![CDATA[two\n\t\"q\"\x01]]><b/></a>");
  const TRun tree = RunTool("tree t.xml", dir);
  EXPECT_EQ(0, tree.Status);
  EXPECT_EQ(
      "DOCUMENT_NODE \"\" \"\"\n  ATTRIBUTE_NODE \"version\" \"1.0\"\n  ELEMENT_NODE \"a\" \"\"\n"
      "    ATTRIBUTE_NODE \"x\" \"1\"\n    CDATA_SECTION_NODE \"\" \"two\\n\\t\\\"q\\\"\\x01\"\n"
      "    ELEMENT_NODE \"b\" \"\"\n",
      tree.Out);
}

TEST(CliTest, WriteGoesToStandardOutputOrAFile) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/w.xml", "<a/>");
  const TRun written = RunTool("write w.xml", dir);
  EXPECT_EQ(0, written.Status);
  EXPECT_NE(std::string::npos, written.Out.find("<a/>"));
  EXPECT_EQ(0, RunTool("write -o out.xml w.xml", dir).Status);
  // The file must hold exactly the bytes that went to standard output, which makes the first run
  // the reference for the second.
  EXPECT_EQ(written.Out, XMLParserTest::ReadFile(dir + "/out.xml"));
}

// "-" names standard input as a FILE, and standard output after -o; a
// report names standard input "-".
TEST(CliTest, DashReadsStandardInputAndWritesStandardOutput) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/good.xml", "<a><b>text</b></a>");
  XMLParserTest::WriteFile(dir + "/bad.xml", "<a>\n<b></c>\n</a>");
  // The shell carries out the redirection, so the tool itself sees only "check -" and has no file
  // name to report.
  EXPECT_EQ((TRun{0, "", ""}), RunTool("check - <good.xml", dir));
  EXPECT_EQ((TRun{1, "", "-:2: Start-tag name does not match end-tag name\n"}),
            RunTool("check - <bad.xml", dir));
  const TRun fromFile = RunTool("write good.xml", dir);
  EXPECT_EQ(0, fromFile.Status);
  // Compares status and both streams at once, so reading from or writing to "-" may not add a
  // message or change a byte.
  EXPECT_EQ(fromFile, RunTool("write - <good.xml", dir));
  EXPECT_EQ(fromFile, RunTool("write -o - good.xml", dir));
  EXPECT_EQ(RunTool("tree good.xml", dir), RunTool("tree - <good.xml", dir));
}

TEST(CliTest, HelpListsEveryCommandAndOption) {
  for (const char* asked : {"--help", "-h", "write --help"}) {
    const TRun help = RunTool(asked);
    EXPECT_EQ(0, help.Status) << asked;
    EXPECT_EQ(0u, help.Out.find("usage: xmlparser")) << asked;
    // The entry "  --  " is searched with its blanks, because a bare "--" would already be found
    // inside "--help".
    for (const char* listed : {"check", "dtd", "tree", "validate", "write", "--standard", "--mode MODE",
                               "linked-dtd", "--compact", "-o OUT", "-o -", "A FILE of -", "--help, -h",
                               "--version", "  --  ", "--no-external", "--namespaces"}) {
      EXPECT_NE(std::string::npos, help.Out.find(listed)) << listed;
    }
  }
}

// A literal can name any file the tool may read; --no-external reads none,
// for every command, and reports none as missing.
TEST(CliTest, NoExternalOpensNoFileTheDocumentNames) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/secret.txt", "the secret");
  XMLParserTest::WriteFile(dir + "/doc.xml", "<!DOCTYPE r [<!ENTITY s SYSTEM \"secret.txt\">]><r>&s;</r>");
  // Shows first that the entity is expanded from the file by default; without this, the missing
  // text in the runs below would prove nothing about the option.
  EXPECT_NE(std::string::npos, RunTool("tree doc.xml", dir).Out.find("the secret"));
  const TRun closed = RunTool("tree --no-external doc.xml", dir);
  EXPECT_EQ(0, closed.Status);
  EXPECT_EQ(std::string::npos, (closed.Out + closed.Err).find("the secret"));
  for (const char* command : {"check", "dtd", "validate", "write"}) {
    const TRun run = RunTool(std::string(command) + " --no-external doc.xml", dir);
    // Status 1 is accepted too, because the document declares no elements and validation may
    // report that. Only 2 would mean that the command refused the option or could not read its
    // main file.
    EXPECT_NE(2, run.Status) << command;
    EXPECT_EQ(std::string::npos, (run.Out + run.Err).find("the secret")) << command;
  }
}

TEST(CliTest, NamespacesCheckEveryCommandAndTreeShowsExpandedNames) {
  const std::string dir = XMLParserTest::TestDir();
  XMLParserTest::WriteFile(dir + "/bad.xml", "<x:r xmlns:x='urn:a'><y:c/></x:r>");
  // Covers three cases: a:x takes its namespace from the prefix, y has none because a default
  // namespace does not apply to attributes, and xmlns='' takes d out of urn:d again.
  XMLParserTest::WriteFile(dir + "/good.xml",
                           "<r xmlns='urn:d' xmlns:a='urn:a' a:x='1' y='2'><d xmlns=''/></r>");
  for (const char* command : {"check", "dtd", "tree", "validate", "write"}) {
    // The undeclared prefix y must go unmentioned until --namespaces is given.
    EXPECT_EQ(std::string::npos, RunTool(std::string(command) + " bad.xml", dir).Err.find("Namespace"))
        << command;
    const TRun run = RunTool(std::string(command) + " --namespaces bad.xml", dir);
    EXPECT_EQ(1, run.Status) << command;
    EXPECT_NE(std::string::npos, run.Err.find("bad.xml:1: Namespace prefix \"y\" is not declared."))
        << command;
  }
  const std::string tree = RunTool("tree --namespaces good.xml", dir).Out;
  // The leading blanks belong to the expected text: r is at depth 1 with two blanks, its
  // attributes and d at depth 2 with four.
  for (const char* line : {"  ELEMENT_NODE \"{urn:d}r\" \"\"\n", "    ATTRIBUTE_NODE \"{urn:a}x\" \"1\"\n",
                           "    ATTRIBUTE_NODE \"y\" \"2\"\n", "    ELEMENT_NODE \"d\" \"\"\n"}) {
    EXPECT_NE(std::string::npos, tree.find(line)) << line << tree;
  }
  EXPECT_NE(std::string::npos, RunTool("tree good.xml", dir).Out.find("ELEMENT_NODE \"r\""));
}

TEST(CliTest, UsageAndUnreadableFilesExitWithTwo) {
  EXPECT_EQ("xmlparser 1.0.0\n", RunTool("--version").Out);
  EXPECT_EQ(2, RunTool("").Status);
  // The cases are an unknown command, two files for write, and options given to a command that
  // does not take them: --mode with check and -o with validate.
  EXPECT_EQ(2, RunTool("frobnicate x.xml").Status);
  EXPECT_EQ(2, RunTool("write a.xml b.xml").Status);
  EXPECT_EQ(2, RunTool("check --mode standard a.xml").Status);
  EXPECT_EQ(2, RunTool("validate -o out.xml a.xml").Status);
  const TRun badMode = RunTool("write --mode inline a.xml");
  EXPECT_EQ(2, badMode.Status);
  // The expected text stops after "standalone|", so the modes listed behind it are not pinned
  // here.
  EXPECT_EQ(0u, badMode.Err.rfind("xmlparser: unknown write mode 'inline' (one of standard|standalone|", 0))
      << badMode.Err;
  const TRun missing = RunTool("check missing.xml", XMLParserTest::TestDir());
  EXPECT_EQ(2, missing.Status);
  EXPECT_EQ("xmlparser: cannot read missing.xml: No such file or directory\n", missing.Err);
}

// A FIFO with no writer would block the tool for good; devices never end.
TEST(CliTest, MainFilesThatAreNoRegularFilesAreRefusedWithoutBlocking) {
  const std::string dir = XMLParserTest::TestDir();
  // ASSERT ends the test at once when the FIFO cannot be made, as the checks below would then be
  // about a missing file.
  ASSERT_EQ(0, mkfifo((dir + "/pipe.xml").c_str(), 0600));
  const TRun fifo = RunTool("check pipe.xml", dir);
  EXPECT_EQ(2, fifo.Status);
  EXPECT_EQ("xmlparser: cannot read pipe.xml: is not a regular file\n", fifo.Err);
  const TRun device = RunTool("tree /dev/zero", dir);
  EXPECT_EQ(2, device.Status);
  EXPECT_EQ("xmlparser: cannot read /dev/zero: is not a regular file\n", device.Err);
  // A directory can be opened but is no document either, so it has to end with the same status.
  EXPECT_EQ(2, RunTool("check .", dir).Status);
}

#endif
