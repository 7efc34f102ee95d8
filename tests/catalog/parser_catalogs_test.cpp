/*
 * Runs a validating TXMLParser over a document whose DTD and entities can be found only through a
 * catalog. The fixture writes the files and records the look-ups that fail and the catalog
 * warnings, so a test sets Parser.Catalogs or hands over a ready set, parses, and compares the
 * result with both lists. The tests cover resolving, the behaviour without catalogs, entries that
 * name other schemes, and how long a catalog set is kept and shared.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::TestDir;
using XMLParserTest::WriteFile;

namespace {

// Leaves the catalog element open; whoever appends entries has to add the closing tag.
const std::string CatalogStart =
    "<?xml version=\"1.0\"?>\n<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n";

// A document that names its DTD, a parameter entity and a general entity
// only by public identifiers and http URLs, and the local copies a catalog
// maps them to, in a directory of their own.
class ParserCatalogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = TestDir();
    std::filesystem::create_directories(Dir + "/doc");
    std::filesystem::create_directories(Dir + "/local");
    WriteFile(Dir + "/doc/doc.xml",
              "<?xml version=\"1.0\"?>\n"
              "<!DOCTYPE r PUBLIC \"-//T//DTD Doc//EN\" \"http://example.org/dtd/doc.dtd\" [\n"
              "<!ENTITY chap SYSTEM \"http://example.org/text/chap.xml\">\n"
              "]>\n<r>&chap;</r>\n");
    // The element r is declared here and its child c in mod.ent, so the document is valid only if
    // the DTD, the parameter entity and the chapter are all found.
    WriteFile(Dir + "/local/doc.dtd",
              "<!ENTITY % mod PUBLIC \"-//T//ENTITIES Mod//EN\" \"mod.ent\">\n%mod;\n"
              "<!ELEMENT r (c)>\n");
    WriteFile(Dir + "/local/mod.ent", "<!ELEMENT c (#PCDATA)>\n");
    WriteFile(Dir + "/local/chap.xml", "<c>chapter</c>");
    Catalog = Dir + "/catalog.xml";
    WriteFile(Catalog, CatalogStart +
                           "<public publicId=\"-//T//DTD Doc//EN\" uri=\"local/doc.dtd\"/>\n"
                           "<public publicId=\"-//T//ENTITIES Mod//EN\" uri=\"local/mod.ent\"/>\n"
                           "<rewriteSystem systemIdStartString=\"http://example.org/text/\" "
                           "rewritePrefix=\"local/\"/>\n</catalog>\n");
    // Validation makes an unresolved DTD show up as a false result from Parse.
    Parser.ValidateDocument = true;
    Parser.OnFileNotFound = [this](TObject*, const std::string& literal) { Missing.push_back(literal); };
    Parser.OnCatalogWarning = [this](const std::string&, const std::string& message) {
      Warnings.push_back(message);
    };
  }

  // Returns whether the document is valid. The parser hands back a raw pointer that the caller
  // owns; Document takes it over and frees the one from the parse before.
  bool Parse(const std::string& file) {
    TXMLDocument* document = nullptr;
    const bool valid = Parser.Parse(file, document);
    Document.reset(document);
    return valid;
  }

  std::string Dir;
  std::string Catalog;
  TXMLParser Parser{nullptr};
  std::unique_ptr<TXMLDocument> Document;
  std::vector<std::string> Missing;
  std::vector<std::string> Warnings;
};

TEST_F(ParserCatalogsTest, PublicIdentifiersAndURLsResolveThroughTheCatalogs) {
  Parser.Catalogs = {Catalog};
  EXPECT_TRUE(Parse(Dir + "/doc/doc.xml"));
  EXPECT_EQ(std::vector<std::string>(), Missing);
  // The document itself has just a reference inside r, so this text must have come from
  // local/chap.xml.
  EXPECT_EQ("chapter", Document->getDocumentElement()->getFirstChild()->getFirstCharData()->Value);
}

TEST_F(ParserCatalogsTest, NoCatalogIsReadUnlessListed) {
  EXPECT_TRUE(Parser.Catalogs.empty());
  EXPECT_EQ(nullptr, Parser.GetCatalogSet());
  EXPECT_FALSE(Parse(Dir + "/doc/doc.xml"));
  // The order matters: the entity declared in the internal subset is reported before the external
  // DTD.
  EXPECT_EQ(std::vector<std::string>({"http://example.org/text/chap.xml", "http://example.org/dtd/doc.dtd"}),
            Missing);
}

// A catalog entry naming a URL of another scheme is not fetched: the file
// look-up goes on as without the entry.
TEST_F(ParserCatalogsTest, OtherSchemesAreNeverFetched) {
  WriteFile(Catalog, CatalogStart +
                         "<public publicId=\"-//T//DTD Doc//EN\" uri=\"http://example.org/copy/doc.dtd\"/>\n"
                         "<system systemId=\"chap.xml\" uri=\"ftp://example.org/chap.xml\"/>\n"
                         "<nextCatalog catalog=\"http://example.org/catalog.xml\"/>\n</catalog>\n");
  // The system identifiers here are relative paths to files that exist, so the parse succeeds once
  // the http entry for the DTD is passed over.
  WriteFile(Dir + "/doc/local.xml",
            "<!DOCTYPE r PUBLIC \"-//T//DTD Doc//EN\" \"../local/doc.dtd\" [\n"
            "<!ENTITY chap SYSTEM \"../local/chap.xml\">]>\n<r>&chap;</r>\n");
  Parser.Catalogs = {Catalog};
  EXPECT_TRUE(Parse(Dir + "/doc/local.xml"));
  EXPECT_EQ(std::vector<std::string>(), Missing);
  // Only the nextCatalog gives a warning; the entries that map to other schemes are passed over
  // silently.
  EXPECT_EQ(
      std::vector<std::string>({"Catalog \"http://example.org/catalog.xml\" is skipped: only file: URIs "
                                "and paths are read."}),
      Warnings);
}

// The set is read once for all documents the parser reads, and a bad
// catalog warned about once; a changed list makes a new set.
TEST_F(ParserCatalogsTest, TheSetIsReadOnceAndABadCatalogWarnedAboutOnce) {
  // One catalog is listed as a plain path and the other as a file: URI; both forms are accepted.
  Parser.Catalogs = {Dir + "/missing.xml", "file://" + Catalog};
  EXPECT_TRUE(Parse(Dir + "/doc/doc.xml"));
  const std::shared_ptr<TXMLCatalog> first = Parser.GetCatalogSet();
  EXPECT_TRUE(Parse(Dir + "/doc/doc.xml"));
  EXPECT_EQ(first, Parser.GetCatalogSet());
  EXPECT_EQ(1u, Warnings.size());
  Parser.Catalogs.pop_back();
  // The list now has just the missing catalog. Since first still holds the old set, the new one
  // cannot have the same address by chance.
  EXPECT_NE(first, Parser.GetCatalogSet());
  EXPECT_FALSE(Parse(Dir + "/doc/doc.xml"));
  // A new set does not remember what an earlier one warned about, so the missing catalog is told a
  // second time.
  EXPECT_EQ(2u, Warnings.size());
}

TEST_F(ParserCatalogsTest, ParsersShareASet) {
  std::vector<std::string> shared;
  auto catalogs = std::make_shared<TXMLCatalog>(
      std::vector<std::string>{Dir + "/missing.xml", Catalog},
      [&](const std::string& catalog, const std::string&) { shared.push_back(catalog); });
  Parser.SetCatalogSet(catalogs);
  // Handing over a set also replaces the parser's list with the set's own.
  EXPECT_EQ(catalogs->Catalogs(), Parser.Catalogs);
  EXPECT_TRUE(Parse(Dir + "/doc/doc.xml"));
  TXMLParser other(nullptr);
  other.SetCatalogSet(catalogs);
  TXMLDocument* document = nullptr;
  other.ValidateDocument = true;
  EXPECT_TRUE(other.Parse(Dir + "/doc/doc.xml", document));
  // This parse bypasses the fixture's Parse, so the document has to be freed by hand.
  delete document;
  // Two parsers have used the set, yet the missing catalog is told once, and to the set's own
  // handler instead of the parser's OnCatalogWarning.
  EXPECT_EQ(std::vector<std::string>({Dir + "/missing.xml"}), shared);
  EXPECT_EQ(std::vector<std::string>(), Warnings);
  // Passing null drops the set and empties the list with it.
  Parser.SetCatalogSet(nullptr);
  EXPECT_TRUE(Parser.Catalogs.empty());
}

}  // namespace
