#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

using XMLParserTest::RunTool;
using XMLParserTest::TestDir;
using XMLParserTest::TRun;
using XMLParserTest::WriteFile;

namespace {

// Sets XML_CATALOG_FILES for the runs of the tool while it lives.
class TCatalogFilesVariable {
 public:
  explicit TCatalogFilesVariable(const std::string& value) { setenv(Name, value.c_str(), 1); }
  ~TCatalogFilesVariable() { unsetenv(Name); }
  TCatalogFilesVariable(const TCatalogFilesVariable&) = delete;
  TCatalogFilesVariable& operator=(const TCatalogFilesVariable&) = delete;

 private:
  static constexpr const char* Name = "XML_CATALOG_FILES";
};

// A document that names its DTD by a public identifier and an http URL, and
// a catalog that maps the identifier to a local copy.
class CatalogOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = TestDir();
    std::filesystem::create_directories(Dir + "/dtds");
    WriteFile(Dir + "/dtds/r.dtd", "<!ELEMENT r EMPTY>\n");
    WriteFile(Dir + "/doc.xml",
              "<!DOCTYPE r PUBLIC \"-//T//DTD R//EN\" \"http://example.org/r.dtd\">\n<r/>\n");
    WriteFile(Dir + "/cat.xml",
              "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
              "<public publicId=\"-//T//DTD R//EN\" uri=\"dtds/r.dtd\"/>\n</catalog>\n");
  }

  std::string Dir;
};

const std::string Unresolved =
    "doc.xml: warning: cannot find \"http://example.org/r.dtd\"\n"
    "doc.xml: r: [DTD]: Can't retrieve DTD from external ID.\n"
    "doc.xml: r: [Element \"r\"]: Element is not declared.\n";

TEST_F(CatalogOptionsTest, CatalogOptionAddsOneAndNoCatalogsDropsTheDefaults) {
  EXPECT_EQ((TRun{0, "", ""}), RunTool("validate --no-catalogs --catalog cat.xml doc.xml", Dir));
  EXPECT_EQ((TRun{1, "", Unresolved}), RunTool("validate --no-catalogs doc.xml", Dir));
  EXPECT_EQ((TRun{2, "", "xmlparser: option --catalog needs a file name\nTry 'xmlparser --help'.\n"}),
            RunTool("validate doc.xml --catalog", Dir));
}

// Each catalog is read once for all the documents of a run: a bad one is
// warned about once.
TEST_F(CatalogOptionsTest, DefaultCatalogsComeFromXMLCatalogFiles) {
  {
    const TCatalogFilesVariable variable("  missing.xml\tcat.xml ");
    EXPECT_EQ(
        (TRun{0, "",
              "xmlparser: warning: Catalog \"" + Dir + "/missing.xml\" is skipped: Cannot open file \"" +
                  Dir + "/missing.xml\". No such file or directory\n"}),
        RunTool("validate doc.xml doc.xml", Dir));
    EXPECT_EQ((TRun{1, "", Unresolved}), RunTool("validate --no-catalogs doc.xml", Dir));
  }
  const TCatalogFilesVariable none("");
  EXPECT_EQ((TRun{1, "", Unresolved}), RunTool("validate doc.xml", Dir));
  EXPECT_EQ((TRun{0, "", ""}), RunTool("validate --catalog cat.xml doc.xml", Dir));
}

}  // namespace

#endif
