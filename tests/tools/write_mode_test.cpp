#include <gtest/gtest.h>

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

// A document in src/ with an external DTD and an internal entity.
void WriteSource(const std::string& dir) {
  std::filesystem::create_directory(dir + "/src");
  WriteFile(dir + "/src/a.dtd", "<!ELEMENT a (#PCDATA)>\n");
  WriteFile(dir + "/src/w.xml",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"a.dtd\" [\n<!ENTITY e \"v\">\n]>\n<a>&e;</a>\n");
}

const char* const LinkedDoctype = "<!DOCTYPE a SYSTEM \"a.dtd\" []>\r\n";
// The internal subset is read first.
const char* const DeclarationsFile = "<!ENTITY e \"v\">\r\n<!ELEMENT a (#PCDATA)>\r\n";

struct TModeCase {
  const char* Mode;
  const char* Doctype;             // as written into the document
  std::vector<std::string> Files;  // what the write leaves beside OUT
  const char* Err;                 // the files the tool says it wrote
};

}  // namespace

// Each mode is run from a directory that is neither the document's nor
// OUT's: the DTD and entity files land beside OUT, nowhere else.
TEST(WriteModeTest, EachModeWritesItsFilesBesideTheOutput) {
  const std::vector<TModeCase> cases = {
      {"standard", LinkedDoctype, {"a.dtd", "w.xml"}, "xmlparser: wrote out/a.dtd\n"},
      {"standalone",
       "<!DOCTYPE a [\r\n   <!ENTITY e \"v\">\r\n   <!ELEMENT a (#PCDATA)>\r\n]>\r\n",
       {"w.xml"},
       ""},
      {"linked-dtd", LinkedDoctype, {"w.xml"}, ""},
      {"external-dtd", LinkedDoctype, {"a.dtd", "w.xml"}, "xmlparser: wrote out/a.dtd\n"},
      {"all-external",
       LinkedDoctype,
       {"a.dtd", "e.ent", "w.xml"},
       "xmlparser: wrote out/e.ent\nxmlparser: wrote out/a.dtd\n"},
  };
  const std::string dir = TestDir();
  WriteSource(dir);
  for (const TModeCase& c : cases) {
    SCOPED_TRACE(c.Mode);
    std::filesystem::remove_all(dir + "/out");
    std::filesystem::create_directory(dir + "/out");
    EXPECT_EQ((TRun{0, "", c.Err}),
              RunTool(std::string("write --mode ") + c.Mode + " -o out/w.xml src/w.xml", dir));
    EXPECT_NE(std::string::npos, ReadFile(dir + "/out/w.xml").find(c.Doctype));
    EXPECT_EQ(c.Files, FilesIn(dir + "/out"));
  }
  EXPECT_EQ(std::vector<std::string>({"a.dtd", "w.xml"}), FilesIn(dir + "/src"));
}

TEST(WriteModeTest, ExternalDtdFileHoldsTheDeclarations) {
  const std::string dir = TestDir();
  WriteSource(dir);
  std::filesystem::create_directory(dir + "/out");
  ASSERT_EQ(0, RunTool("write --mode external-dtd -o out/w.xml src/w.xml", dir).Status);
  EXPECT_EQ(DeclarationsFile, ReadFile(dir + "/out/a.dtd"));
  EXPECT_EQ(std::string("<?xml version = \"1.0\"?>\r\n") + LinkedDoctype + "<a>v</a>\r\n",
            ReadFile(dir + "/out/w.xml"));
}

// Written to standard output, the document writes no other file: it refers
// to its DTD where it is and keeps its internal subset inline.
TEST(WriteModeTest, StandardOutputWritesNoOtherFile) {
  const std::string dir = TestDir();
  WriteSource(dir);
  std::filesystem::create_directory(dir + "/here");
  for (const char* mode : {"standard", "external-dtd", "all-external"}) {
    const TRun written = RunTool(std::string("write --mode ") + mode + " ../src/w.xml", dir + "/here");
    EXPECT_EQ(0, written.Status);
    EXPECT_EQ(0u, written.Out.find("<?xml"));
    EXPECT_NE(std::string::npos,
              written.Out.find("<!DOCTYPE a SYSTEM \"a.dtd\" [\r\n   <!ENTITY e \"v\">\r\n]>"))
        << written.Out;
    EXPECT_EQ(std::vector<std::string>(), FilesIn(dir + "/here"));
  }
  EXPECT_EQ(std::vector<std::string>({"a.dtd", "w.xml"}), FilesIn(dir + "/src"));
}

TEST(WriteModeTest, CompactWritesNoWhiteSpaceInsideTheDocumentElement) {
  const std::string dir = TestDir();
  WriteFile(dir + "/c.xml", "<a>\n <b x='1'>some text</b>\n</a>\n");
  EXPECT_EQ((TRun{0, "<?xml version=\"1.0\"?>\n<a><b x=\"1\">some text</b></a>\n", ""}),
            RunTool("write --compact c.xml", dir));
}

TEST(WriteModeTest, AFileThatCannotBeCreatedFailsTheWrite) {
  const std::string dir = TestDir();
  WriteSource(dir);
  const TRun written = RunTool("write -o missing/w.xml src/w.xml", dir);
  EXPECT_EQ(2, written.Status);
  EXPECT_EQ(0u, written.Err.rfind("xmlparser: cannot write missing/w.xml: ", 0)) << written.Err;
  EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
}

#endif
