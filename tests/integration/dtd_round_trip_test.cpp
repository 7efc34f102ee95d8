// Documents with a DTD, written in each write mode that keeps the
// declarations (inline or in a file of their own) and read back, give the
// same declarations, the same tree, and stay valid.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "integration/DeclarationDump.h"
#include "integration/DocumentIO.h"
#include "integration/TreeShape.h"
#include "support/StringsOf.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// An internal subset with every kind of declaration, and the files its
// external entities name.
const char* const kInternalSubsetDocument = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!-- every kind of declaration -->
<?dtd-pi "dtd data"?>
<!ELEMENT doc (head?, (para | list)+, foot*)>
<!ELEMENT head EMPTY>
<!ELEMENT para (#PCDATA | em | b)*>
<!ELEMENT em (#PCDATA)>
<!ELEMENT b ANY>
<!ELEMENT list ((item, note?) | (x, y))*>
<!ELEMENT item (#PCDATA)>
<!ELEMENT note (#PCDATA)>
<!ELEMENT x EMPTY>
<!ELEMENT y EMPTY>
<!ELEMENT foot (#PCDATA)>
<!NOTATION gif SYSTEM "image/gif">
<!NOTATION png PUBLIC "-//PNG//EN" "png-viewer">
<!NOTATION jpg PUBLIC "-//JPG//EN">
<!ATTLIST doc
  id ID #REQUIRED
  ref IDREF #IMPLIED
  refs IDREFS #IMPLIED
  picture ENTITY #IMPLIED
  pictures ENTITIES #IMPLIED
  tok NMTOKEN "t1"
  toks NMTOKENS #FIXED "a b"
  format NOTATION (gif | png) "gif"
  kind (one | two | 3) "one"
  motto CDATA #FIXED 'say "hi" &amp; go'>
<!ATTLIST head level CDATA #IMPLIED>
<!ATTLIST doc extra CDATA #IMPLIED>
<!ENTITY % common "<!ELEMENT extra EMPTY>">
%common;
<!ENTITY plain "plain value">
<!ENTITY quoted 'He said "yes" &amp; 100&#37;  sure&#9;'>
<!ENTITY nested "before &plain; after">
<!ENTITY ext SYSTEM "ext.ent">
<!ENTITY pub PUBLIC "-//PUB//EN" "pub.ent">
<!ENTITY pic SYSTEM "pic.gif" NDATA gif>
<!ENTITY pic2 SYSTEM "pic2.gif" NDATA png>
<!ENTITY % pext SYSTEM "p.ent">
%pext;
]>
<doc id="d1" ref="d1" refs="d1 d1" picture="pic" pictures="pic pic2">
<head/>
<para>&plain; &nested; &quoted; &ext; &pub;<em>e</em><b><x/></b></para>
<list><item>i</item><note>n</note><x/><y/></list>
<foot>f</foot>
</doc>
)";

void WriteInternalSubsetSources(const std::string& dir) {
  WriteFile(dir + "/doc.xml", kInternalSubsetDocument);
  WriteFile(dir + "/ext.ent", "external  \"text\"");
  WriteFile(dir + "/pub.ent", "public text");
  WriteFile(dir + "/pic.gif", "GIF89a");
  WriteFile(dir + "/pic2.gif", "PNG");
  WriteFile(dir + "/p.ent", "<!ATTLIST foot style CDATA \"plain\">");
}

// An external DTD with an internal subset that adds to it.
void WriteExternalDTDSources(const std::string& dir) {
  WriteFile(dir + "/doc.xml",
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE doc SYSTEM \"doc.dtd\" [\n"
            "<!ENTITY local \"internal value\">\n"
            "<!ATTLIST doc local CDATA #IMPLIED>\n"
            "]>\n"
            "<doc id=\"d\" local=\"&local;\"><para>&local; &shared;</para></doc>\n");
  WriteFile(dir + "/doc.dtd",
            "<!ELEMENT doc (para)>\n"
            "<!ELEMENT para (#PCDATA)>\n"
            "<!ATTLIST doc id ID #IMPLIED>\n"
            "<!ENTITY shared \"shared value\">\n");
}

struct ModeCase {
  void (*WriteSources)(const std::string& dir);
  TWriteMode Mode;
  TEntityPlacement Placement;
  const char* Doctype;  // the start of the document type declaration written
  const char* Files;    // what the write leaves in its directory
};

// The findings of validating the document in the file.
std::vector<std::string> FindingsOf(const std::string& fileName) {
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TXMLDocument* document = nullptr;
  parser.Parse(fileName, document);
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  delete document;
  return XMLParserTest::StringsOf(messages);
}

class DTDRoundTrip : public ::testing::TestWithParam<ModeCase> {};

TEST_P(DTDRoundTrip, ReadingTheWrittenDocumentGivesTheSameDeclarations) {
  const std::string source = TestDir() + "/src";
  const std::string output = TestDir() + "/out";
  std::filesystem::create_directories(source);
  std::filesystem::create_directories(output);
  GetParam().WriteSources(source);

  std::unique_ptr<TXMLDocument> original;
  {
    TWorkingDirectory inSource(source);
    ASSERT_EQ(FindingsOf("doc.xml"), std::vector<std::string>());
    original = ParseFile("doc.xml");
  }
  TWorkingDirectory inOutput(output);
  original->WriteMode = GetParam().Mode;
  original->Write("doc.xml");
  EXPECT_EQ(ReadFile("doc.xml").find(GetParam().Doctype), ReadFile("doc.xml").find("<!DOCTYPE"));
  EXPECT_EQ(DirectoryListing("."), GetParam().Files);

  std::unique_ptr<TXMLDocument> reread = ParseFile("doc.xml");
  EXPECT_EQ(DescribeDeclarations(*reread), DescribeDeclarations(*original, GetParam().Placement));
  // The document's own attributes may differ: an entity declared by a
  // system literal makes the document not standalone.
  EXPECT_EQ(TrimmedShape(*reread->getDocumentElement()), TrimmedShape(*original->getDocumentElement()));
  EXPECT_EQ(FindingsOf("doc.xml"), std::vector<std::string>());
}

const char* const kInline = "<!DOCTYPE doc [\r\n";
const char* const kLinked = "<!DOCTYPE doc SYSTEM \"doc.dtd\" []>\r\n";

INSTANTIATE_TEST_SUITE_P(
    Modes, DTDRoundTrip,
    ::testing::Values(
        ModeCase{WriteInternalSubsetSources, wmStandard, TEntityPlacement::AsDeclared, kInline,
                 "doc.xml ext.ent p.ent pub.ent"},
        ModeCase{WriteInternalSubsetSources, wmStandalone, TEntityPlacement::Inline, kInline, "doc.xml"},
        ModeCase{WriteInternalSubsetSources, wmExternalDTD, TEntityPlacement::Inline, kLinked,
                 "doc.dtd doc.xml"},
        ModeCase{WriteInternalSubsetSources, wmAllExternal, TEntityPlacement::External, kLinked,
                 "common.ent doc.dtd doc.xml ext.ent nested.ent p.ent plain.ent pub.ent quoted.ent"},
        ModeCase{WriteExternalDTDSources, wmStandard, TEntityPlacement::AsDeclared, kLinked,
                 "doc.dtd doc.xml"},
        ModeCase{WriteExternalDTDSources, wmStandalone, TEntityPlacement::Inline, kInline, "doc.xml"},
        ModeCase{WriteExternalDTDSources, wmExternalDTD, TEntityPlacement::Inline, kLinked,
                 "doc.dtd doc.xml"},
        ModeCase{WriteExternalDTDSources, wmAllExternal, TEntityPlacement::External, kLinked,
                 "doc.dtd doc.xml local.ent shared.ent"}));

// The linked form only names the DTD file: nothing else is written, and a
// DTD file of that name is left as it was.
TEST(LinkedDTD, NamesTheDTDFileAndWritesNothingElse) {
  const std::string dir = TestDir();
  WriteExternalDTDSources(dir);
  TWorkingDirectory inDir(dir);
  const std::string dtd = ReadFile("doc.dtd");
  std::unique_ptr<TXMLDocument> document = ParseFile("doc.xml");
  document->WriteMode = wmLinkedDTD;
  document->Write("linked.xml");
  EXPECT_NE(ReadFile("linked.xml").find(std::string("\r\n") + kLinked + "<doc"), std::string::npos);
  EXPECT_EQ(ReadFile("doc.dtd"), dtd);
  EXPECT_EQ(DirectoryListing("."), "doc.dtd doc.xml linked.xml");
  std::unique_ptr<TXMLDocument> inline_ = ParseText(kInternalSubsetDocument);
  inline_->WriteMode = wmLinkedDTD;
  inline_->Write("own.xml");
  EXPECT_NE(ReadFile("own.xml").find(kLinked), std::string::npos);
  EXPECT_EQ(DirectoryListing("."), "doc.dtd doc.xml linked.xml own.xml");
}

}  // namespace

namespace {

struct DeclarationsCase {
  const char* Subset;
  const char* Line;  // a line the description of the declarations holds
};

class DeclarationsRoundTrip : public ::testing::TestWithParam<DeclarationsCase> {};

}  // namespace

// Declarations the writer once wrote in forms the reader does not take
// back as they were.
TEST_P(DeclarationsRoundTrip, ReadingTheWrittenDeclarationsGivesThemBack) {
  std::unique_ptr<TXMLDocument> original =
      ParseText(std::string("<!DOCTYPE a [") + GetParam().Subset + "]><a/>");
  original->WriteMode = wmStandalone;
  const std::string written = WrittenText(*original);
  std::unique_ptr<TXMLDocument> reread = ParseText(written);
  const std::string declarations = DescribeDeclarations(*original);
  EXPECT_NE(declarations.find(GetParam().Line), std::string::npos) << declarations;
  EXPECT_EQ(DescribeDeclarations(*reread), declarations) << written;
  EXPECT_EQ(reread->getAttribute("standalone"), original->getAttribute("standalone")) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Subsets, DeclarationsRoundTrip,
    ::testing::Values(DeclarationsCase{"<!NOTATION n SYSTEM \"\">", "n"},
                      DeclarationsCase{"<!NOTATION n PUBLIC ''>", "n"},
                      // Held text that looks like references the reader
                      // would expand in an entity value.
                      DeclarationsCase{"<!ENTITY e \"&#38;#38; &#38;#37;x; &#37;p;\"><!ENTITY % p 'P'>",
                                       "&#38;"},
                      DeclarationsCase{"<!NOTATION n SYSTEM 'n'><!ENTITY u PUBLIC 'p' NDATA n>", "u"}));
