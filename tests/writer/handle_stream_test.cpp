/*
 * Exercises the file and handle streams on real files in a scratch directory: positions and sizes
 * after writing, seeking and truncating, and the two ways a failure is told. The constructor and
 * SetSize raise, while Read, Write and Seek answer through their result.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "writer/WriterTestSupport.h"

using namespace XMLParser;

class HandleStreamTest : public XMLParserTest::ScratchDirectoryTest {};

TEST_F(HandleStreamTest, FileStreamCreatesWritesSeeksAndTruncates) {
  {
    TXMLFileStream out("f.txt", GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(out.Write("hello world", 11), 11);
    EXPECT_EQ(out.Seek(0, soFromCurrent), 11);
    out.SetSize(5);
    EXPECT_EQ(out.Seek(0, soFromEnd), 5);
  }
  // The inner block has ended, so out is destroyed before the file is read back and opened again.
  EXPECT_EQ(XMLParserTest::FileText("f.txt"), "hello");
  TXMLFileStream in("f.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  char buffer[8] = {};
  EXPECT_EQ(in.Seek(1, soFromBeginning), 1);
  // The file holds 5 bytes and the seek skipped 1, so asking for 8 yields the 4 that remain.
  EXPECT_EQ(in.Read(buffer, 8), 4);
  EXPECT_EQ(std::string(buffer, 4), "ello");
  EXPECT_EQ(in.Write("x", 1), 0);  // opened for reading only
}

TEST_F(HandleStreamTest, CreateAlwaysReplacesTheContent) {
  XMLParserTest::MakeFile("f.txt", "old content");
  { TXMLFileStream out("f.txt", GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL); }
  EXPECT_EQ(XMLParserTest::FileText("f.txt"), "");
}

TEST_F(HandleStreamTest, FailingToOpenRaisesNamingTheFile) {
  // Counted before and after the failures, as a constructor that raises gets no destructor call to
  // close a descriptor later.
  const int before = XMLParserTest::OpenDescriptorCount();
  for (const char* name : {"missing.txt", "no/such/dir.txt"}) {
    try {
      TXMLFileStream in(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
      FAIL() << name;
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message, std::string("Error creating file stream for ") + name);
    }
  }
  EXPECT_EQ(XMLParserTest::OpenDescriptorCount(), before);
}

TEST_F(HandleStreamTest, InvalidHandleReportsFailureByResult) {
  TXMLHandleStream stream(-1);
  char buffer[4];
  EXPECT_EQ(stream.Read(buffer, 4), 0);
  EXPECT_EQ(stream.Write("abc", 3), 0);
  EXPECT_EQ(stream.Seek(0, soFromBeginning), -1);
  EXPECT_THROW(stream.SetSize(0), EOSError);
}
