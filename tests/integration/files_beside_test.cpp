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

namespace {

struct WideCase {
  const char* Name;
  std::string Start;
};

class WideEncoding : public ::testing::TestWithParam<WideCase> {};

void ExpectRefused(const std::string& fileName, const std::string& erroneous) {
  try {
    ParseFile(fileName);
    FAIL() << "no exception";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Documents encoded in UTF-16 or UTF-32 are not supported.");
    EXPECT_EQ(e.LineNumber, 1);
    EXPECT_EQ(e.FileName, erroneous);
  }
}

}  // namespace

TEST_P(WideEncoding, IsRefusedInDocumentsDTDsAndEntityFiles) {
  const std::string doc = TestDir() + "/doc.xml";
  const std::string wide = GetParam().Start + std::string("\0r\0/\0>\0", 8);
  WriteFile(doc, wide);
  ExpectRefused(doc, doc);
  WriteFile(doc, "<!DOCTYPE r SYSTEM \"wide.dtd\"><r/>");
  WriteFile(TestDir() + "/wide.dtd", wide);
  ExpectRefused(doc, TestDir() + "/wide.dtd");
  WriteFile(doc, "<!DOCTYPE r [<!ENTITY e SYSTEM \"wide.ent\">]><r>&e;</r>");
  WriteFile(TestDir() + "/wide.ent", wide);
  ExpectRefused(doc, TestDir() + "/wide.ent");
}

INSTANTIATE_TEST_SUITE_P(Starts, WideEncoding,
                         ::testing::Values(WideCase{"Utf16LittleEndianMark", "\xFF\xFE<"},
                                           WideCase{"Utf16BigEndianMark", std::string("\xFE\xFF\0<", 4)},
                                           WideCase{"Utf32BigEndianMark", std::string("\0\0\xFE\xFF", 4)},
                                           WideCase{"Utf16LittleEndianLessThan", std::string("<\0", 2)},
                                           WideCase{"Utf16BigEndianLessThan", std::string("\0<", 2)},
                                           WideCase{"Utf32BigEndianLessThan", std::string("\0\0\0<", 4)}),
                         [](const auto& test) { return std::string(test.param.Name); });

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
