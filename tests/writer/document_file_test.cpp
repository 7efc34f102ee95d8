/*
 * Checks writing a document to a named file. Each test starts from a small document and writes it
 * under a relative name in a scratch directory, then looks at the file's bytes, its permissions
 * and the number of directory entries. A successful write must give the same text as the stream
 * form; a failed one must raise EFCreateError and leave earlier files as they were. Later tests
 * add a document type whose files cannot be created, to make a write fail partway.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "writer/WriterTestSupport.h"

using namespace XMLParser;
using XMLParserTest::EntryCount;
using XMLParserTest::Exists;
using XMLParserTest::FileText;
using XMLParserTest::MakeFile;
using XMLParserTest::Written;

namespace {

class DocumentFileTest : public XMLParserTest::ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    TXMLElement* root = doc.createElement("root");
    doc.setDocumentElement(root);
    root->setComment(doc.createComment("content"));
  }

  // A document type whose DTD file can be created under neither name.
  void AddUnwritableDTD() {
    auto* dtd = new TDocumentType("root", &doc);
    dtd->PublicLiteral = "/absolute.dtd";
    dtd->SystemLiteral = "../outside.dtd";
    doc.setDocumentType(dtd);
    // This mode is what makes a write need the DTD file; under wmStandalone the same document type
    // is written without one.
    doc.WriteMode = wmExternalDTD;
  }

  // The file asked for and the file named in the message may differ: writing out.xml can fail over
  // its DTD.
  void ExpectCreateError(const std::string& fileName, const std::string& named) {
    try {
      doc.Write(fileName);
      FAIL() << "no exception";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message, "Error creating file stream for " + named);
    }
  }

  TXMLDocument doc;
};

}  // namespace

TEST_F(DocumentFileTest, FileHoldsWhatTheStreamFormWrites) {
  doc.Write("out.xml");
  EXPECT_EQ(FileText("out.xml"), Written(doc));
  // A single entry shows that no temporary file stays behind.
  EXPECT_EQ(EntryCount("."), 1);
}

TEST_F(DocumentFileTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
  MakeFile("out.xml", "old content that is longer than the new document, so truncation shows");
  ASSERT_EQ(::chmod("out.xml", 0640), 0);
  doc.Write("out.xml");
  EXPECT_EQ(FileText("out.xml"), Written(doc));
  struct stat info {};
  ASSERT_EQ(::stat("out.xml", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DocumentFileTest, MissingDirectoryRaisesNamingTheFile) {
  ExpectCreateError("missing/out.xml", "missing/out.xml");
  EXPECT_EQ(EntryCount("."), 0);
}

TEST_F(DocumentFileTest, DirectoryOrUnwritableFileIsNotReplaced) {
  ::mkdir("dir.xml", 0777);
  ExpectCreateError("dir.xml", "dir.xml");
  MakeFile("locked.xml", "old");
  ASSERT_EQ(::chmod("locked.xml", 0444), 0);
  // Root may write despite mode 0444, so the refusal can be expected only where access denies it.
  if (::access("locked.xml", W_OK) != 0) {  // not when running as root
    ExpectCreateError("locked.xml", "locked.xml");
    EXPECT_EQ(FileText("locked.xml"), "old");
  }
}

TEST_F(DocumentFileTest, FailedWriteLeavesTheOldFileAsItWas) {
  // The length is given because the text holds a NUL: 6 + 2 + 1 + 7 = 16 bytes, where a plain C
  // string would stop after 8.
  const std::string old("<old/>\r\n\0 binary", 16);
  MakeFile("out.xml", old);
  AddUnwritableDTD();
  ExpectCreateError("out.xml", "../outside.dtd");
  EXPECT_EQ(FileText("out.xml"), old);
  EXPECT_EQ(EntryCount("."), 1);
  EXPECT_FALSE(Exists(Outer + "/outside.dtd"));
}

TEST_F(DocumentFileTest, ExternalFilesAreReplacedOnlyWhenTheWholeWriteSucceeds) {
  auto* dtd = new TDocumentType("root", &doc);
  doc.setDocumentType(dtd);
  auto* first = new TGEntityDecl("first", &doc);
  first->SetInternal(true);
  first->SetValue("new");
  dtd->SetEntityDecl(first);
  auto* broken = new TGEntityDecl("broken", &doc);
  broken->SetInternal(false);
  broken->PublicLiteral = "/p.ent";
  broken->SystemLiteral = "../s.ent";
  dtd->SetEntityDecl(broken);
  doc.WriteMode = wmAllExternal;
  MakeFile("first.ent", "old");
  ExpectCreateError("out.xml", "../s.ent");
  // The entity first comes before the broken one, yet its file still holds the old text.
  EXPECT_EQ(FileText("first.ent"), "old");
  EXPECT_EQ(EntryCount("."), 1);

  dtd->removeNode(broken);
  // Once removed from the document type, the node is the test's to delete.
  delete broken;
  doc.Write("out.xml");
  EXPECT_EQ(FileText("first.ent"), "new");
  EXPECT_EQ(FileText("root.dtd"), "<!ENTITY first  SYSTEM \"first.ent\">\r\n");
  EXPECT_EQ(FileText("out.xml"),
            "<?xml version = \"1.0\"?>\r\n<!DOCTYPE root SYSTEM \"root.dtd\" []>\r\n"
            "<root>\r\n <!--content-->\r\n</root>\r\n");
  // The document, its DTD and the one entity file.
  EXPECT_EQ(EntryCount("."), 3);
}

TEST_F(DocumentFileTest, WritingThroughASymbolicLinkReplacesItsTarget) {
  MakeFile("real.xml", "old");
  ASSERT_EQ(::symlink("real.xml", "link.xml"), 0);
  doc.Write("link.xml");
  EXPECT_EQ(FileText("real.xml"), Written(doc));
  struct stat info {};
  ASSERT_EQ(::lstat("link.xml", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(DocumentFileTest, EveryFileOpenedIsClosedOnEveryPath) {
  const int before = XMLParserTest::OpenDescriptorCount();
  doc.Write("ok.xml");
  EXPECT_THROW(doc.Write("missing/out.xml"), EFCreateError);
  AddUnwritableDTD();
  EXPECT_THROW(doc.Write("ok.xml"), EFCreateError);
  doc.WriteMode = wmStandalone;
  doc.Write("ok.xml");
  EXPECT_EQ(XMLParserTest::OpenDescriptorCount(), before);
}
