// xmlparser write never changes or creates a file other than its output:
// DTD and entity files that were not read stay behind their references,
// the files they were read from are never written over (read-only, linked
// or not), and standard output is the only thing written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

using XMLParserTest::FilesIn;
using XMLParserTest::ReadFile;
using XMLParserTest::RunTool;
using XMLParserTest::TestDir;
using XMLParserTest::TRun;
using XMLParserTest::WriteFile;

namespace {

const char* const kDTD = "<!ENTITY s SYSTEM \"s.ent\">\n<!-- kept as written -->\r\n<!ELEMENT r ANY>\n";
const char* const kEntity = "entity\ntext";

// doc.xml with an external DTD, which declares an external entity, both
// read-only.
std::string WriteNote() {
  const std::string dir = TestDir();
  WriteFile(dir + "/note.dtd", kDTD);
  WriteFile(dir + "/s.ent", kEntity);
  WriteFile(dir + "/doc.xml", "<!DOCTYPE r SYSTEM \"note.dtd\" [<!ENTITY i 'in'>]>\n<r>&i;&s;</r>\n");
  for (const char* name : {"/note.dtd", "/s.ent"}) ::chmod((dir + name).c_str(), 0444);
  return dir;
}

// The files in dir but those the test's tool runs leave there.
std::vector<std::string> FilesBeside(const std::string& dir) {
  std::vector<std::string> files;
  for (const std::string& file : FilesIn(dir)) {
    if (file != "stdout.txt" && file != "stderr.txt") files.push_back(file);
  }
  return files;
}

void ExpectUnchanged(const std::string& dir) {
  EXPECT_EQ(kDTD, ReadFile(dir + "/note.dtd"));
  EXPECT_EQ(kEntity, ReadFile(dir + "/s.ent"));
}

}  // namespace

// The DTD and the entity were not read: the document refers to them, and
// the reference to the entity stays in the text.
TEST(WriteFiles, UnreadExternalsAreWrittenAsReferences) {
  const std::string dir = WriteNote();
  const TRun run = RunTool("write --no-external -o out.xml doc.xml", dir);
  EXPECT_EQ((TRun{0, "", ""}), run);
  EXPECT_EQ(
      "<?xml version = \"1.0\"?>\r\n<!DOCTYPE r SYSTEM \"note.dtd\" [\r\n   <!ENTITY i \"in\">\r\n]>\r\n"
      "<r>in&s;</r>\r\n",
      ReadFile(dir + "/out.xml"));
  ExpectUnchanged(dir);
  EXPECT_EQ(std::vector<std::string>({"doc.xml", "note.dtd", "out.xml", "s.ent"}), FilesBeside(dir));
}

TEST(WriteFiles, AReferenceToAnUnreadEntityStays) {
  const std::string dir = WriteNote();
  WriteFile(dir + "/own.xml", "<!DOCTYPE r [<!ENTITY s SYSTEM \"s.ent\">]><r>&s;</r>");
  for (const char* mode : {"standard", "standalone"}) {
    SCOPED_TRACE(mode);
    const TRun run = RunTool(std::string("write --no-external --mode ") + mode + " -o out.xml own.xml", dir);
    EXPECT_EQ((TRun{0, "", ""}), run);
    const std::string written = ReadFile(dir + "/out.xml");
    EXPECT_NE(written.find("<!ENTITY s  SYSTEM \"s.ent\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<r>&s;</r>"), std::string::npos) << written;
    ExpectUnchanged(dir);
  }
}

// Beside the files they were read from, the DTD and the entity are left
// where they are; the internal subset stays inline.
TEST(WriteFiles, TheFilesReadFromAreNotWrittenOver) {
  const std::string dir = WriteNote();
  for (const char* mode : {"standard", "external-dtd", "all-external"}) {
    SCOPED_TRACE(mode);
    const TRun run = RunTool(std::string("write --mode ") + mode + " -o out.xml doc.xml", dir);
    EXPECT_EQ(0, run.Status) << run.Err;
    EXPECT_NE(ReadFile(dir + "/out.xml").find("<!DOCTYPE r SYSTEM \"note.dtd\" [\r\n   <!ENTITY i"),
              std::string::npos)
        << ReadFile(dir + "/out.xml");
    ExpectUnchanged(dir);
  }
  // Read back, the output finds the DTD and the entity again.
  const TRun tree = RunTool("tree out.xml", dir);
  EXPECT_NE(tree.Out.find("TEXT_NODE \"\" \"inentity text\""), std::string::npos) << tree.Out;
}

// A DTD reached through a link, or through another spelling of its path, is
// the same file.
TEST(WriteFiles, ALinkToTheFileReadFromIsTheSameFile) {
  const std::string dir = WriteNote();
  std::filesystem::create_directory(dir + "/out");
  std::filesystem::create_symlink("../note.dtd", dir + "/out/note.dtd");
  std::filesystem::create_symlink("../s.ent", dir + "/out/s.ent");
  const TRun run = RunTool("write -o out/doc.xml doc.xml", dir);
  EXPECT_EQ((TRun{0, "", ""}), run);
  ExpectUnchanged(dir);
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/out/note.dtd"));
}

// Elsewhere the files go beside OUT, replacing what stands there, and the
// tool names each.
TEST(WriteFiles, FilesBesideTheOutputAreNamed) {
  const std::string dir = WriteNote();
  std::filesystem::create_directory(dir + "/out");
  WriteFile(dir + "/out/note.dtd", "old");
  const TRun run = RunTool("write -o out/doc.xml doc.xml", dir);
  EXPECT_EQ((TRun{0, "", "xmlparser: wrote out/s.ent\nxmlparser: wrote out/note.dtd\n"}), run);
  EXPECT_EQ(kEntity, ReadFile(dir + "/out/s.ent"));
  EXPECT_NE(ReadFile(dir + "/out/note.dtd").find("<!ELEMENT r  ANY>"), std::string::npos);
  ExpectUnchanged(dir);
}

// To standard output, nothing else is written, wherever the tool runs.
TEST(WriteFiles, StandardOutputIsTheOnlyOutput) {
  const std::string dir = WriteNote();
  std::filesystem::create_directory(dir + "/elsewhere");
  WriteFile(dir + "/elsewhere/note.dtd", "pre-existing");
  for (const std::string& where : {dir, dir + "/elsewhere"}) {
    const TRun run = RunTool(std::string("write --mode all-external ") + dir + "/doc.xml", where);
    EXPECT_EQ(0, run.Status) << run.Err;
    EXPECT_NE(run.Out.find("<r>inentity text</r>"), std::string::npos) << run.Out;
  }
  ExpectUnchanged(dir);
  EXPECT_EQ("pre-existing", ReadFile(dir + "/elsewhere/note.dtd"));
  EXPECT_EQ(std::vector<std::string>({"note.dtd"}), FilesBeside(dir + "/elsewhere"));
  EXPECT_EQ(std::vector<std::string>({"doc.xml", "elsewhere", "note.dtd", "s.ent"}), FilesBeside(dir));
}

#endif
