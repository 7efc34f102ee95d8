/*
 * Checks the text written for a document type and the files created beside it in each write mode.
 * The fixture's helpers add declarations to one document type; a test then sets literals and
 * WriteMode, writes, and compares both the stream and the directory. Depending on the mode,
 * declarations stand inline, go to a DTD file or are only referred to, and entities may get files
 * of their own. The last tests cover literals that would lead out of the working directory: they
 * fall back to another name, and the write fails if that one is refused too.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "writer/WriterTestSupport.h"

using namespace XMLParser;
using XMLParserTest::Exists;
using XMLParserTest::FileText;
using XMLParserTest::Written;

namespace {

// The indent of a continued line in an inline declaration. In an external file it is 10 blanks,
// since the 3 blanks before each inline declaration fall away there as well.
const std::string kIndent13(13, ' ');

// A document "doc" whose document type holds one declaration of every kind.
class DTDWriterTest : public XMLParserTest::ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    doc.setDocumentElement(doc.createElement("doc"));
    dtd = new TDocumentType("doc", &doc);
    doc.setDocumentType(dtd);
  }

  // Builds doc as a sequence of a, b* and a nested choice, written (a ,b* ,(c |d? )+), then an
  // EMPTY a and a mixed b. The calls go from the inside out: a group is filled before it is added
  // to its model, and a model before it is set in its declaration.
  void AddElementDecls() {
    auto* model = new TContentModel(ctCHILDREN);
    model->AddElement("a", ocOnce);
    model->AddElement("b", ocZeroOrMore);
    auto* group = new TContentModel(ctCHILDREN);
    group->AddElement("c", ocOnce);
    group->AddElement("d", ocOptional);
    group->SetDelimiter('|');
    // Puts the repetition on the group as a whole; the occurrence of each name is given in its
    // AddElement call.
    group->setType(ocOneOrMore);
    model->AddElement(group);
    auto* decl = new TElementDecl("doc", &doc);
    decl->SetContentModel(model);
    dtd->setElementDecl(decl);
    dtd->setElementDecl(new TElementDecl("a", ctEMPTY, &doc));
    auto* mixed = new TContentModel(ctMIXED);
    mixed->AddElement("a", ocOnce);
    mixed->AddElement("b", ocOnce);
    auto* b = new TElementDecl("b", &doc);
    b->SetContentModel(mixed);
    dtd->setElementDecl(b);
  }

  // Enumerated and NOTATION types carry their names in an Enumeration that has to be created
  // first. The default of v holds both kinds of quotation mark as well as < and &, so no choice of
  // delimiter avoids escaping; that of w holds only double quotes and can stand between
  // apostrophes.
  void AddAttList() {
    auto* list = new TAttListDecl("doc", &doc);
    list->AddAtt(new TAttDef("id", atID, "", dkRequired));
    auto* kind = new TAttDef("kind", atEnumeration, "x", dkDefault);
    kind->Enumeration = std::make_unique<TEnumeration>();
    kind->Enumeration->AddElement("x");
    kind->Enumeration->AddElement("y");
    list->AddAtt(kind);
    auto* format = new TAttDef("format", atNOTATION, "", dkImplied);
    format->Enumeration = std::make_unique<TEnumeration>();
    format->Enumeration->AddElement("gif");
    list->AddAtt(format);
    list->AddAtt(new TAttDef("v", atCDATA, "a\"'<&b", dkFixed));
    list->AddAtt(new TAttDef("w", atCDATA, "say \"hi\"", dkDefault));
    dtd->setAttListDecl(list);
  }

  // Returns the entity so that a test can overwrite Value directly when SetValue would not take
  // the text as it is.
  TGEntityDecl* AddInternalEntity(const std::string& name, const std::string& value) {
    auto* entity = new TGEntityDecl(name, &doc);
    entity->SetInternal(true);
    entity->SetValue(value);
    dtd->SetEntityDecl(entity);
    return entity;
  }

  // Literals are stored directly: setting the system literal would read the file.
  TGEntityDecl* AddExternalEntity(const std::string& name, const std::string& publicLiteral,
                                  const std::string& systemLiteral, const std::string& value) {
    auto* entity = new TGEntityDecl(name, &doc);
    entity->SetInternal(false);
    entity->PublicLiteral = publicLiteral;
    entity->SystemLiteral = systemLiteral;
    entity->Value = value;
    dtd->SetEntityDecl(entity);
    return entity;
  }

  // The notation is declared first, and the unparsed entity then refers to it by name in its NDATA
  // part.
  void AddNotationAndUnparsedEntity() {
    auto* gif = new TNotation("gif", &doc);
    gif->SystemLiteral = "viewer";
    dtd->SetNotationDecl(gif);
    auto* pic = new TGEntityDecl("pic", &doc);
    pic->SetInternal(false);
    pic->SetUnparsed(true);
    pic->SetNotation("gif");
    pic->SystemLiteral = "pic.gif";
    dtd->SetEntityDecl(pic);
  }

  // Writes the document type alone, without the XML declaration or root element. In the external
  // modes this also creates files in the working directory, so some tests call it only for that
  // effect.
  std::string DocumentTypeText() {
    TStringStream stream;
    dtd->Write(&stream, 0);
    return stream.DataString();
  }

  TXMLDocument doc;
  // Not owned by the fixture: the document holds it after setDocumentType, so no test may delete
  // it.
  TDocumentType* dtd = nullptr;
};

}  // namespace

TEST_F(DTDWriterTest, EmptyDocumentTypeAlwaysCarriesBrackets) {
  EXPECT_EQ(Written(doc), "<?xml version = \"1.0\"?>\r\n<!DOCTYPE doc []>\r\n<doc/>\r\n");
}

TEST_F(DTDWriterTest, ElementDeclarationsWriteTheirContentModels) {
  AddElementDecls();
  EXPECT_EQ(DocumentTypeText(),
            "<!DOCTYPE doc [\r\n"
            "   <!ELEMENT doc (a ,b* ,(c |d? )+)>\r\n"
            "   <!ELEMENT a  EMPTY>\r\n"
            "   <!ELEMENT b (#PCDATA|a |b )*>\r\n"
            "]>\r\n");
}

// Without names the model is written (#PCDATA); the mixed model of b in the test above, which has
// names, ends in )*.
TEST_F(DTDWriterTest, MixedContentWithoutNamesHasNoStar) {
  auto* decl = new TElementDecl("p", &doc);
  decl->SetContentModel(new TContentModel(ctMIXED));
  dtd->setElementDecl(decl);
  dtd->setElementDecl(new TElementDecl("any", ctANY, &doc));
  EXPECT_EQ(DocumentTypeText(),
            "<!DOCTYPE doc [\r\n   <!ELEMENT p (#PCDATA)>\r\n   <!ELEMENT any  ANY>\r\n]>\r\n");
}

// A default value keeps the references of its literal; one holding
// quotation marks is written between apostrophes when it can be.
TEST_F(DTDWriterTest, AttributeDefinitionsStandOnLinesOfTheirOwn) {
  AddAttList();
  EXPECT_EQ(DocumentTypeText(),
            "<!DOCTYPE doc [\r\n"
            "   <!ATTLIST doc \r\n" +
                kIndent13 + "id ID #REQUIRED\r\n" + kIndent13 + "kind (x |y ) \"x\"\r\n" + kIndent13 +
                "format NOTATION (gif ) #IMPLIED\r\n" + kIndent13 +
                "v CDATA #FIXED \"a&quot;'&lt;&amp;b\"\r\n" + kIndent13 + "w CDATA 'say \"hi\"'>\r\n" +
                " ]>\r\n");
}

TEST_F(DTDWriterTest, InlineEntitiesNotationsAndOtherNodes) {
  // Stored directly: a bare ampersand would not pass the value's normalization.
  // Quotes, bare ampersands and percent signs, and a blank after a blank,
  // become character references, which reading the value expands again;
  // references stay as they are.
  AddInternalEntity("e", "")->Value = "say \"hi\" &amp; & bye";
  auto* pe = new TPEntityDecl("p", &doc);
  pe->SetInternal(true);
  // Covers each rule for a percent sign and for blanks: '%q;' is a reference and stays, of the two
  // blanks after it the second becomes &#32;, and the last '%', which starts no reference, becomes
  // &#37;.
  pe->Value = "<!ELEMENT x ANY> %q;  100%";
  dtd->SetEntityDecl(pe);
  AddNotationAndUnparsedEntity();
  auto* both = new TNotation("both", &doc);
  both->PublicLiteral = "pub";
  both->SystemLiteral = "sys";
  dtd->SetNotationDecl(both);
  dtd->SetComment(doc.createComment("note"));
  dtd->SetPI(doc.createProcessingInstruction("t", "d"));
  // A reference is not a declaration, so it is put straight into the content list and is written
  // in its place as %p;.
  dtd->GetContentList()->appendChild(new TPEntityReference("p", &doc));
  EXPECT_EQ(DocumentTypeText(),
            "<!DOCTYPE doc [\r\n"
            "   <!ENTITY e \"say &#34;hi&#34; &amp; &#38; bye\">\r\n"
            "   <!ENTITY % p \"<!ELEMENT x ANY> %q; &#32;100&#37;\">\r\n"
            "   <!NOTATION gif\r\n" +
                kIndent13 + "SYSTEM \"viewer\">\r\n" + "   <!ENTITY pic  SYSTEM \"pic.gif\"\r\n" + kIndent13 +
                "NDATA gif>\r\n" + "   <!NOTATION both\r\n" + kIndent13 + "PUBLIC \"pub\" \"sys\">\r\n" +
                "   <!--note-->\r\n   <?t \"d\"?>\r\n   %p;\r\n]>\r\n");
  // The identifiers of notations and unparsed entities are only written out as text; no file is
  // made for them.
  EXPECT_EQ(XMLParserTest::EntryCount("."), 0);
}

// The file is read back as the replacement text as it stands: unescaped.
TEST_F(DTDWriterTest, ExternalEntityInStandardModeGoesToItsFile) {
  AddExternalEntity("ext", "", "ext.txt", "text \"q\" & <!ATTLIST a b CDATA \"c\">");
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc [\r\n   <!ENTITY ext  SYSTEM \"ext.txt\">\r\n]>\r\n");
  EXPECT_EQ(FileText("ext.txt"), "text \"q\" & <!ATTLIST a b CDATA \"c\">");
}

TEST_F(DTDWriterTest, LinkedModeWritesOnlyTheReference) {
  AddElementDecls();
  doc.WriteMode = wmLinkedDTD;
  // With no system literal set, the reference takes the document type's name with .dtd added.
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc SYSTEM \"doc.dtd\" []>\r\n");
  dtd->SystemLiteral = "my.dtd";
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc SYSTEM \"my.dtd\" []>\r\n");
  // The declarations added above are dropped from the text and saved nowhere, so the DTD file must
  // already exist for a reader.
  EXPECT_EQ(XMLParserTest::EntryCount("."), 0);
}

TEST_F(DTDWriterTest, ExternalModeWritesTheDeclarationsToTheSystemLiteral) {
  AddElementDecls();
  AddInternalEntity("e", "v");
  dtd->SystemLiteral = "my.dtd";
  doc.WriteMode = wmExternalDTD;
  EXPECT_EQ(Written(doc), "<?xml version = \"1.0\"?>\r\n<!DOCTYPE doc SYSTEM \"my.dtd\" []>\r\n<doc/>\r\n");
  // The declarations stand here without the leading blanks they have inline.
  EXPECT_EQ(FileText("my.dtd"),
            "<!ELEMENT doc (a ,b* ,(c |d? )+)>\r\n"
            "<!ELEMENT a  EMPTY>\r\n"
            "<!ELEMENT b (#PCDATA|a |b )*>\r\n"
            "<!ENTITY e \"v\">\r\n");
  EXPECT_EQ(XMLParserTest::EntryCount("."), 1);
}

// Only an unparsed entity, which has no inline form, keeps its identifier.
TEST_F(DTDWriterTest, StandaloneModeWritesInlineDespiteLiterals) {
  AddInternalEntity("e", "v");
  dtd->SystemLiteral = "my.dtd";
  AddExternalEntity("ext", "", "ext.txt", "t");
  AddNotationAndUnparsedEntity();
  doc.WriteMode = wmStandalone;
  // The entity ext turns into an internal one holding its value, while pic still names pic.gif
  // because its data cannot be put into the DTD.
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc [\r\n   <!ENTITY e \"v\">\r\n   <!ENTITY ext \"t\">\r\n" +
                                    std::string("   <!NOTATION gif\r\n") + kIndent13 +
                                    "SYSTEM \"viewer\">\r\n" + "   <!ENTITY pic  SYSTEM \"pic.gif\"\r\n" +
                                    kIndent13 + "NDATA gif>\r\n]>\r\n");
  EXPECT_EQ(XMLParserTest::EntryCount("."), 0);
}

TEST_F(DTDWriterTest, PublicIdentifierFallsBackToTheSystemLiteralForTheFile) {
  AddInternalEntity("e", "v");
  dtd->PublicLiteral = "-//X//DTD doc//EN";
  dtd->SystemLiteral = "sys.dtd";
  doc.WriteMode = wmExternalDTD;
  // The public identifier stays in the reference even though the file is created under the system
  // literal.
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc PUBLIC \"-//X//DTD doc//EN\" \"sys.dtd\" []>\r\n");
  EXPECT_EQ(FileText("sys.dtd"), "<!ENTITY e \"v\">\r\n");
  EXPECT_EQ(XMLParserTest::EntryCount("."), 1);
}

TEST_F(DTDWriterTest, AllExternalModeWritesEntitiesToFilesOfTheirOwn) {
  AddInternalEntity("e", "say \"hi\"");
  AddExternalEntity("ext", "", "ext.txt", "t");
  AddNotationAndUnparsedEntity();
  doc.WriteMode = wmAllExternal;
  // Even the internal e is moved out: its declaration becomes a reference to e.ent, and its value
  // goes to that file with the quotes unescaped.
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc SYSTEM \"doc.dtd\" []>\r\n");
  EXPECT_EQ(FileText("doc.dtd"),
            "<!ENTITY e  SYSTEM \"e.ent\">\r\n<!ENTITY ext  SYSTEM \"ext.txt\">\r\n"
            "<!NOTATION gif\r\n          SYSTEM \"viewer\">\r\n"
            "<!ENTITY pic  SYSTEM \"pic.gif\"\r\n          NDATA gif>\r\n");
  EXPECT_EQ(FileText("e.ent"), "say \"hi\"");
  EXPECT_EQ(FileText("ext.txt"), "t");
  // An unparsed entity has no text for the writer to save, so its name is written but no file is
  // created.
  EXPECT_FALSE(Exists("pic.gif"));
}

TEST_F(DTDWriterTest, EmptyEntityValueGivesAnEmptyFile) {
  AddInternalEntity("e", "");
  doc.WriteMode = wmAllExternal;
  DocumentTypeText();
  EXPECT_TRUE(Exists("e.ent"));
  EXPECT_EQ(FileText("e.ent"), "");
}

TEST_F(DTDWriterTest, LiteralHoldingAQuoteIsWrittenBetweenApostrophes) {
  dtd->SystemLiteral = "a\"b.dtd";
  doc.WriteMode = wmLinkedDTD;
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc SYSTEM 'a\"b.dtd' []>\r\n");
}

struct RefusedPath {
  const char* literal;
  const char* outside;  // a name in the directory above that must not appear
};

// DTDWriterTest is already a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DTDPathRefusal : public DTDWriterTest, public ::testing::WithParamInterface<RefusedPath> {};

// The document then refers to the file written under the fallback name.
TEST_P(DTDPathRefusal, LiteralLeavingTheWorkingDirectoryFallsBackToTheDocumentTypeName) {
  // Two links that lead out of the scratch directory: one as a directory within a path, one as the
  // file name itself.
  ASSERT_EQ(::symlink("..", "up"), 0);
  ASSERT_EQ(::symlink("../linked-target.dtd", "link.dtd"), 0);
  AddInternalEntity("e", "v");
  dtd->SystemLiteral = GetParam().literal;
  doc.WriteMode = wmExternalDTD;
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc SYSTEM \"doc.dtd\" []>\r\n");
  EXPECT_EQ(FileText("doc.dtd"), "<!ENTITY e \"v\">\r\n");
  EXPECT_FALSE(Exists(Outer + "/" + GetParam().outside));
  // The two links and doc.dtd.
  EXPECT_EQ(XMLParserTest::EntryCount("."), 3);
}

// Checking the text for a leading '..' would not catch them all: x/../../climb.dtd climbs only
// after its first step cancels out, up/through-link.dtd and link.dtd leave through a link, and '.'
// names the directory rather than a file.
INSTANTIATE_TEST_SUITE_P(Cases, DTDPathRefusal,
                         ::testing::Values(RefusedPath{"../climb.dtd", "climb.dtd"},
                                           RefusedPath{"x/../../climb.dtd", "climb.dtd"},
                                           RefusedPath{"up/through-link.dtd", "through-link.dtd"},
                                           RefusedPath{"link.dtd", "linked-target.dtd"},
                                           RefusedPath{".", "doc.dtd"}));

TEST_F(DTDWriterTest, AbsoluteLiteralFallsBack) {
  // The process number keeps test runs going on at the same time from sharing the name.
  const std::string absolute = "/tmp/xmlparser-writer-absolute-" + std::to_string(::getpid()) + ".dtd";
  dtd->SystemLiteral = absolute;
  doc.WriteMode = wmExternalDTD;
  DocumentTypeText();
  EXPECT_FALSE(Exists(absolute));
  EXPECT_TRUE(Exists("doc.dtd"));
}

TEST_F(DTDWriterTest, NormalizedLiteralInsideTheDirectoryIsUsed) {
  ::mkdir("sub", 0777);
  // Reduces to sub/in.dtd. Steps upwards are fine as long as the path ends inside the working
  // directory.
  dtd->SystemLiteral = "sub/../sub/./in.dtd";
  doc.WriteMode = wmExternalDTD;
  DocumentTypeText();
  EXPECT_TRUE(Exists("sub/in.dtd"));
  EXPECT_FALSE(Exists("doc.dtd"));
}

// There is only one fallback. With both literals set it is the system literal, and when that is
// refused too, the document type's name is not tried.
TEST_F(DTDWriterTest, SecondRefusalRaisesAndLeavesNoFile) {
  dtd->PublicLiteral = "/etc/pub.dtd";
  dtd->SystemLiteral = "../sys.dtd";
  doc.WriteMode = wmExternalDTD;
  TStringStream stream;
  try {
    dtd->Write(&stream, 0);
    FAIL() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message, "Error creating file stream for ../sys.dtd");
  }
  // The stream keeps what was written before the failure, because the file is opened before the
  // reference to it is written. A caller must expect such a cut-off text after the exception.
  EXPECT_EQ(stream.DataString(), "<!DOCTYPE doc");
  EXPECT_EQ(XMLParserTest::EntryCount("."), 0);
  EXPECT_FALSE(Exists(Outer + "/sys.dtd"));
}

TEST_F(DTDWriterTest, EntityLiteralLeavingTheDirectoryFallsBackToTheEntityName) {
  AddExternalEntity("ext", "", "../ext.txt", "t");
  // The declaration names the file actually written, ext.ent, so a reader finds the value there.
  EXPECT_EQ(DocumentTypeText(), "<!DOCTYPE doc [\r\n   <!ENTITY ext  SYSTEM \"ext.ent\">\r\n]>\r\n");
  EXPECT_EQ(FileText("ext.ent"), "t");
  EXPECT_FALSE(Exists(Outer + "/ext.txt"));
}
