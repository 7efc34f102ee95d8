// Writing a parsed document never touches files outside the directory it
// is written from, never destroys a file it fails to replace, and never
// leaves a file open.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "integration/DocumentIO.h"
#include "support/ExceptionMessage.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

std::vector<std::string> QuotedIn(const std::string& text) {
  std::vector<std::string> quoted;
  for (std::size_t open = text.find('"'); open != std::string::npos;) {
    const std::size_t close = text.find('"', open + 1);
    quoted.push_back(text.substr(open + 1, close - open - 1));
    open = text.find('"', close + 1);
  }
  return quoted;
}

// The literals of an external identifier as written ("SYSTEM \"s\"",
// "PUBLIC \"p\" \"s\"").
void SetLiterals(TExternalNode& node, const std::string& externalId) {
  const std::vector<std::string> quoted = QuotedIn(externalId);
  if (externalId.rfind("PUBLIC", 0) == 0) {
    node.PublicLiteral = quoted.at(0);
    node.SystemLiteral = quoted.size() > 1 ? quoted[1] : "";
  } else {
    node.SystemLiteral = quoted.at(0);
  }
}

// A document whose DTD (and entity e, when entityId is not empty) have
// external identifiers set by hand: declarations built, not read, which the
// writer puts into files of their own as the mode says.
std::unique_ptr<TXMLDocument> DocumentWithDTD(const std::string& externalId, const std::string& entityId) {
  std::unique_ptr<TXMLDocument> document =
      ParseText(std::string("<!DOCTYPE doc [<!ELEMENT doc EMPTY>") +
                (entityId.empty() ? "" : "<!ENTITY e 'v'>") + "]><doc/>");
  TDocumentType* documentType = document->getDocumentType();
  if (!externalId.empty()) SetLiterals(*documentType, externalId);
  if (!entityId.empty()) SetLiterals(*documentType->GetEntityDecl("e"), entityId);
  return document;
}

// The test's directory holds "work", the working directory of every write.
class WriteSafety : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(Work); }

  const std::string Dir = TestDir();
  const std::string Work = Dir + "/work";
};

TEST_F(WriteSafety, LiteralsLeavingTheDirectoryFallBackToNamesInside) {
  const std::string absolute = Dir + "/absolute.dtd";
  struct {
    std::string ExternalId;
    std::string Entity;
    TWriteMode Mode;
    std::string Declared;  // what the document then refers to
  } const cases[] = {
      {"SYSTEM \"../climbed.dtd\"", "", wmExternalDTD, "SYSTEM \"doc.dtd\""},
      {"SYSTEM \"" + absolute + "\"", "", wmStandard, "SYSTEM \"doc.dtd\""},
      {"SYSTEM \"a/../../climbed.dtd\"", "", wmAllExternal, "SYSTEM \"doc.dtd\""},
      {"PUBLIC \"" + absolute + "\" \"inside.dtd\"", "", wmExternalDTD, "\"inside.dtd\""},
      {"", "SYSTEM \"../e.ent\"", wmStandard, "<!ENTITY e  SYSTEM \"e.ent\">"},
  };
  TWorkingDirectory inWork(Work);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ExternalId + c.Entity);
    std::unique_ptr<TXMLDocument> document = DocumentWithDTD(c.ExternalId, c.Entity);
    document->WriteMode = c.Mode;
    document->Write("doc.xml");
    EXPECT_NE(ReadFile("doc.xml").find(c.Declared), std::string::npos) << ReadFile("doc.xml");
    // Read back, the document finds its declarations in the file written.
    EXPECT_NE(ParseFile("doc.xml")->getDocumentType()->getElementDecl("doc"), nullptr);
    EXPECT_EQ(DirectoryListing(Dir), "work");
    for (const auto& entry : std::filesystem::directory_iterator(Work)) std::filesystem::remove_all(entry);
  }
}

TEST_F(WriteSafety, BothNamesRefusedRaisesAndKeepsTheOldFile) {
  TWorkingDirectory inWork(Work);
  WriteFile("doc.xml", "old content\n");
  std::unique_ptr<TXMLDocument> document = DocumentWithDTD("PUBLIC \"/pub.dtd\" \"../sys.dtd\"", "");
  document->WriteMode = wmExternalDTD;
  EXPECT_EQ(MessageOf<EFCreateError>([&] { document->Write("doc.xml"); }),
            "Error creating file stream for ../sys.dtd");
  EXPECT_EQ(ReadFile("doc.xml"), "old content\n");
  EXPECT_EQ(DirectoryListing("."), "doc.xml");
  EXPECT_EQ(DirectoryListing(Dir), "work");
}

// Successful writes in every mode, with DTD and entity files, and failing
// ones: a refused DTD file, a refused entity file, a missing directory.
TEST_F(WriteSafety, NoWriteLeavesAFileOpen) {
  TWorkingDirectory inWork(Work);
  const int before = OpenDescriptorCount();
  std::unique_ptr<TXMLDocument> document = DocumentWithDTD("SYSTEM \"d.dtd\"", "");
  for (TWriteMode mode : {wmStandard, wmStandalone, wmLinkedDTD, wmExternalDTD, wmAllExternal}) {
    document->WriteMode = mode;
    document->Write("doc.xml");
    EXPECT_FALSE(WrittenText(*document).empty());
  }
  EXPECT_THROW(DocumentWithDTD("PUBLIC \"/p\" \"../s\"", "")->Write("doc.xml"), EFCreateError);
  std::unique_ptr<TXMLDocument> refusedEntity = DocumentWithDTD("", "PUBLIC \"/p\" \"../s\"");
  EXPECT_THROW(refusedEntity->Write("doc.xml"), EFCreateError);
  EXPECT_THROW(document->Write("missing/doc.xml"), EFCreateError);
  EXPECT_EQ(OpenDescriptorCount(), before);
}

}  // namespace
