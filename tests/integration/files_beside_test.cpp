// Documents read from another directory find the DTD and entity files they
// name beside the file that names them, byte order marks are skipped in
// every file read, wider encodings are refused, and a document written to a
// file gets its DTD and entity files beside it. No test changes the working
// directory unless it shows the fallback to it.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "integration/DocumentIO.h"
#include "support/TestFiles.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

// sub/doc.xml names sub/dtd/main.dtd, which names sub/dtd/part.ent: each
// literal is relative to the file that holds it.
void WriteNestedFiles(const std::string& bom) {
  std::filesystem::create_directories(TestDir() + "/sub/dtd");
  WriteFile(TestDir() + "/sub/doc.xml",
            bom + "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"dtd/main.dtd\">\n<r>&part;</r>\n");
  WriteFile(TestDir() + "/sub/dtd/main.dtd", bom + "<!ENTITY part SYSTEM \"part.ent\">\n");
  WriteFile(TestDir() + "/sub/dtd/part.ent", bom + "from the entity file");
}

const char* const kNestedTree =
    "DOCUMENT_NODE \"\" \"\"\n"
    "  ATTRIBUTE_NODE \"version\" \"1.0\"\n"
    "  DOCUMENT_TYPE_NODE \"r\" \"\"\n"
    "  ATTRIBUTE_NODE \"standalone\" \"no\"\n"
    "  ELEMENT_NODE \"r\" \"\"\n"
    "    TEXT_NODE \"\" \"from the entity file\"\n";

}  // namespace

TEST(FilesBeside, LiteralsAreFoundBesideTheFileThatHoldsThem) {
  WriteNestedFiles("");
  EXPECT_EQ(DumpTree(ParseFile(TestDir() + "/sub/doc.xml").get()), kNestedTree);
}

TEST(FilesBeside, ByteOrderMarksAreSkippedInDocumentsDTDsAndEntityFiles) {
  WriteNestedFiles(kBom);
  EXPECT_EQ(DumpTree(ParseFile(TestDir() + "/sub/doc.xml").get()), kNestedTree);
  EXPECT_EQ(DumpTree(ParseText(kBom + "<r>t</r>").get()), DumpTree(ParseText("<r>t</r>").get()));
}

// Every literal is relative to the file that holds its declaration, at any
// depth of external parameter entities: doc.xml names a/outer.dtd, which
// names ../b/inner.dtd, which names m.mod beside it (b/m.mod), which names
// the general entity file g.ent beside it. Files of those names beside the
// document or in a/ are not the ones meant.
TEST(FilesBeside, NestedParameterEntitiesFindTheirLiteralsBesideTheirOwnFiles) {
  std::filesystem::create_directories(TestDir() + "/top/a");
  std::filesystem::create_directories(TestDir() + "/top/b");
  WriteFile(TestDir() + "/top/doc.xml", "<!DOCTYPE r SYSTEM \"a/outer.dtd\"><r>&g;</r>");
  WriteFile(TestDir() + "/top/a/outer.dtd", "<!ENTITY % inner SYSTEM \"../b/inner.dtd\">\n%inner;\n");
  WriteFile(TestDir() + "/top/b/inner.dtd", "<!ENTITY % m SYSTEM \"m.mod\">\n%m;\n");
  WriteFile(TestDir() + "/top/b/m.mod", "<!ELEMENT r (#PCDATA)>\n<!ENTITY g SYSTEM \"g.ent\">\n");
  WriteFile(TestDir() + "/top/b/g.ent", "from b");
  for (const std::string decoy : {"/top/m.mod", "/top/a/m.mod"})
    WriteFile(TestDir() + decoy, "<!ENTITY g 'decoy'>");
  WriteFile(TestDir() + "/top/g.ent", "decoy");
  WriteFile(TestDir() + "/top/a/g.ent", "decoy");
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TXMLDocument* document = nullptr;
  EXPECT_TRUE(parser.Parse(TestDir() + "/top/doc.xml", document));
  const std::unique_ptr<TXMLDocument> owned(document);
  EXPECT_EQ(document->getDocumentElement()->getFirstCharData()->Value, "from b");
}

// Callers that relied on the working directory keep working: a literal not
// found beside the document is looked up as written.
TEST(FilesBeside, ALiteralNotFoundBesideIsLookedUpAsWritten) {
  std::filesystem::create_directories(TestDir() + "/docs");
  WriteFile(TestDir() + "/docs/doc.xml", "<!DOCTYPE r SYSTEM \"shared.dtd\"><r>&e;</r>");
  WriteFile(TestDir() + "/shared.dtd", "<!ENTITY e \"shared\">");
  TWorkingDirectory inDir(TestDir());
  std::unique_ptr<TXMLDocument> document = ParseFile("docs/doc.xml");
  EXPECT_EQ(document->getDocumentElement()->getFirstCharData()->Value, "shared");
}

TEST(FilesBeside, TheBesideFileWinsOverOneInTheWorkingDirectory) {
  std::filesystem::create_directories(TestDir() + "/docs");
  WriteFile(TestDir() + "/docs/doc.xml", "<!DOCTYPE r SYSTEM \"shared.dtd\"><r>&e;</r>");
  WriteFile(TestDir() + "/docs/shared.dtd", "<!ENTITY e \"beside\">");
  WriteFile(TestDir() + "/shared.dtd", "<!ENTITY e \"working directory\">");
  TWorkingDirectory inDir(TestDir());
  std::unique_ptr<TXMLDocument> document = ParseFile("docs/doc.xml");
  EXPECT_EQ(document->getDocumentElement()->getFirstCharData()->Value, "beside");
}

TEST(FilesBeside, AMissingFileIsReportedWithTheLiteralAsWritten) {
  std::filesystem::create_directories(TestDir() + "/docs");
  WriteFile(TestDir() + "/docs/doc.xml", "<!DOCTYPE r SYSTEM \"missing.dtd\"><r/>");
  std::vector<std::string> missing;
  TXMLParser parser(nullptr);
  parser.OnFileNotFound = [&](TObject*, const std::string& name) { missing.push_back(name); };
  TXMLDocument* document = nullptr;
  parser.Parse(TestDir() + "/docs/doc.xml", document);
  delete document;
  EXPECT_EQ(missing, std::vector<std::string>{"missing.dtd"});
}

// The written document refers to its DTD and entity files by name, so they
// belong in its directory, not in the working directory.
TEST(FilesBeside, WritingToAFilePutsTheDTDAndEntityFilesBesideIt) {
  WriteNestedFiles("");
  std::unique_ptr<TXMLDocument> document = ParseFile(TestDir() + "/sub/doc.xml");
  document->WriteMode = wmAllExternal;
  std::filesystem::create_directories(TestDir() + "/out/dtd");
  document->Write(TestDir() + "/out/doc.xml");
  EXPECT_NE(ReadFile(TestDir() + "/out/doc.xml").find("SYSTEM \"dtd/main.dtd\""), std::string::npos);
  EXPECT_EQ(DirectoryListing(TestDir() + "/out"), "doc.xml dtd");
  EXPECT_EQ(DirectoryListing(TestDir() + "/out/dtd"), "main.dtd part.ent");
  std::unique_ptr<TXMLDocument> reread = ParseFile(TestDir() + "/out/doc.xml");
  EXPECT_NE(reread->getDocumentType()->GetEntityDecl("part"), nullptr);
}
