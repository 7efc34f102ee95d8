// The tool on documents as the world writes them: character references in
// UTF-8, content after the document element, free processing-instruction
// data, white space, and files found beside the document without changing directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

using XMLParserTest::RunTool;
using XMLParserTest::TestDir;
using XMLParserTest::TRun;
using XMLParserTest::WriteFile;

TEST(ToolText, WriteGivesCharacterReferencesAsUtf8) {
  WriteFile(TestDir() + "/refs.xml", "<r a=\"&#233;\">&#x1F600;</r>");
  const TRun run = RunTool("write refs.xml", TestDir());
  EXPECT_EQ(0, run.Status) << run.Err;
  EXPECT_NE(run.Out.find("a = \"\xC3\xA9\""), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\xF0\x9F\x98\x80"), std::string::npos) << run.Out;
}

// --decode: the tree holds UTF-8, and write gives the declared encoding
// back, with a reference for what it cannot hold.
TEST(ToolText, DecodeReadsTheDeclaredEncodingAndWritesItBack) {
  WriteFile(TestDir() + "/latin.xml",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9 &#x4E2D;</r>");
  const TRun tree = RunTool("tree --decode latin.xml", TestDir());
  EXPECT_EQ(0, tree.Status) << tree.Err;
  EXPECT_NE(tree.Out.find("caf\xC3\xA9 \xE4\xB8\xAD"), std::string::npos) << tree.Out;
  const TRun written = RunTool("write --decode latin.xml", TestDir());
  EXPECT_EQ(0, written.Status) << written.Err;
  EXPECT_NE(written.Out.find("caf\xE9 &#x4E2D;"), std::string::npos) << written.Out;
}

TEST(ToolText, CheckRefusesContentAfterTheDocumentElement) {
  WriteFile(TestDir() + "/two.xml", "<a/>\n<b/>\n");
  EXPECT_EQ((TRun{1, "", "two.xml:2: Illegal occurence of \"<\"\n"}), RunTool("check two.xml", TestDir()));
}

TEST(ToolText, WriteKeepsAStylesheetInstructionByteForByte) {
  const std::string pi = "<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?>";
  WriteFile(TestDir() + "/pi.xml", "<?xml version=\"1.0\"?>\n" + pi + "\n<a/>\n");
  const TRun run = RunTool("write --standard pi.xml", TestDir());
  EXPECT_EQ(0, run.Status) << run.Err;
  EXPECT_NE(run.Out.find(pi), std::string::npos) << run.Out;
}

// --preserve-space keeps the text as written, on every command; without it
// the indented layout still adds nothing to a text.
TEST(ToolText, PreserveSpaceKeepsTheTextOnEveryCommand) {
  WriteFile(TestDir() + "/poem.xml", "<poem>\n  <l>roses\tred</l>\n</poem>\n");
  EXPECT_EQ((TRun{0, "<?xml version = \"1.0\"?>\r\n<poem>\n  <l>roses\tred</l>\n</poem>\r\n", ""}),
            RunTool("write --preserve-space poem.xml", TestDir()));
  EXPECT_EQ((TRun{0, "<?xml version = \"1.0\"?>\r\n<poem>\r\n <l>roses red</l>\r\n</poem>\r\n", ""}),
            RunTool("write poem.xml", TestDir()));
  const TRun tree = RunTool("tree --preserve-space poem.xml", TestDir());
  EXPECT_NE(tree.Out.find("TEXT_NODE \"\" \"\\n  \""), std::string::npos) << tree.Out;
  EXPECT_EQ(0, RunTool("check --preserve-space poem.xml", TestDir()).Status);
  EXPECT_EQ(0, RunTool("dtd --preserve-space poem.xml", TestDir()).Status);
  // Not valid (it has no DTD), but the option is taken.
  EXPECT_EQ(1, RunTool("validate --preserve-space poem.xml", TestDir()).Status);
}

// Errors in the DTD name it as a path from where the tool was started.
TEST(ToolText, FilesBesideTheDocumentAreFoundFromAnyDirectory) {
  std::filesystem::create_directories(TestDir() + "/docs");
  WriteFile(TestDir() + "/docs/doc.xml", "<!DOCTYPE r SYSTEM \"doc.dtd\">\n<r>&e;</r>\n");
  WriteFile(TestDir() + "/docs/doc.dtd", "<!ENTITY e \"beside\">\n<!ELEMENT r (#PCDATA)>\n");
  EXPECT_EQ((TRun{0, "", ""}), RunTool("validate docs/doc.xml", TestDir()));
  WriteFile(TestDir() + "/docs/doc.dtd", "<!ENTITY e \"beside\">\n<!ELEMENT r (#PCDATA>\n");
  const TRun bad = RunTool("check docs/doc.xml", TestDir());
  EXPECT_EQ(1, bad.Status);
  EXPECT_EQ(0u, bad.Err.rfind("docs/doc.dtd:2: ", 0)) << bad.Err;
}

#endif
