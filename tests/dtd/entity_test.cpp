/*
 * Checks how entity and notation declarations get their text: directly through SetValue, or from a
 * file named by a public or system literal. The file tests mostly use Reporting, whose handler
 * gathers the declarations that reported a file as not found, so an empty Senders means that no
 * lookup was reported as failed. Files are written before the literals are set, because setting
 * the system literal of an external entity reads the file within that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/parser/XMLParser.h"
#include "dtd/DocumentTypeBuilder.h"
#include "support/DOMError.h"
#include "support/ExceptionMessage.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::DocumentWithDTD;
using XMLParserTest::MessageOf;

namespace {

// A document bound to a parser that records its OnFileNotFound calls.
struct Reporting : DocumentWithDTD {
  TXMLParser Parser{nullptr};
  // Kept in call order and not owned, so a test can compare both the number and the order of the
  // reports.
  std::vector<TObject*> Senders;

  Reporting() {
    // The handler captures this, so the fixture has to stay where it was built; a copy would still
    // push into the first object's Senders.
    Parser.OnFileNotFound = [this](TObject* sender, const std::string&) { Senders.push_back(sender); };
    // Declarations reach the handler through their document, so this link must exist before a
    // literal is set.
    Document->Parser = &Parser;
  }
};

}  // namespace

TEST(EntityDecl, ConstructionSetsTheFlags) {
  TXMLDocument doc;
  TCustomEntityDecl custom("c", &doc);
  TGEntityDecl general("g", &doc);
  TPEntityDecl parameter("p", &doc);
  // The base class starts as not internal while both derived classes start internal, so a new
  // general or parameter entity counts as internal without a call to SetInternal.
  EXPECT_FALSE(custom.IsInternal());
  EXPECT_TRUE(general.IsInternal());
  EXPECT_FALSE(general.IsUnparsed());
  EXPECT_TRUE(parameter.IsInternal());
  EXPECT_EQ(general.NodeType, ENTITY_NODE);
  // The space makes the name invalid, and the constructor itself has to throw, before there is an
  // object to use.
  EXPECT_EQ(XMLParserTest::DOMErrorOf([&] { TPEntityDecl("a b", &doc); }).Code, 5);
}

TEST(EntityDecl, SetValueOfAnExternalEntityRaisesAndKeepsTheValue) {
  TXMLDocument doc;
  TGEntityDecl decl("e", &doc);
  // Writing the field goes around the check in SetValue and gives the refused call a known value
  // to preserve.
  decl.Value = "old";
  decl.SetInternal(false);
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { decl.SetValue("new"); }),
            "Can not set a value of an external entity.");
  EXPECT_EQ(decl.Value, "old");
}

TEST(EntityDecl, SetValueNormalizes) {
  TXMLDocument doc;
  TGEntityDecl decl("e", &doc);
  // Two changes happen in one call: the tab becomes a space and &#65; becomes the character 65, A.
  decl.SetValue("a\tb&#65;");
  EXPECT_EQ(decl.Value, "a bA");
}

TEST(EntityDecl, NotationNeedsAnUnparsedEntity) {
  TXMLDocument doc;
  TGEntityDecl decl("e", &doc);
  // Caught by hand rather than through MessageOf because the position fields are checked too. No
  // text is being read, so they stay at 0 and empty.
  try {
    decl.SetNotation("gif");
    ADD_FAILURE() << "no exception";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Can't set the notation value of a parsed entity.");
    EXPECT_EQ(e.LineNumber, 0);
    EXPECT_EQ(e.FileName, "");
  }
  EXPECT_EQ(decl.GetNotation(), "");
  // The same call now succeeds, so callers must mark the entity unparsed before they name its
  // notation.
  decl.SetUnparsed(true);
  decl.SetNotation("gif");
  EXPECT_EQ(decl.GetNotation(), "gif");
}

// XML reads CR LF and a lone CR as LF; the lines are not glued together.
TEST(EntityDecl, AnExternalEntityFileIsReadWithItsLineEndsAsLineFeeds) {
  const std::string file = XMLParserTest::TestFile("entity.txt");
  // CR LF after ab gives one line feed and the lone CR between e and f gives another. The
  // reference &x; stays as written, so file text is not expanded the way SetValue expands its
  // argument.
  XMLParserTest::WriteFile(file, "ab\r\ncd\n&x; e\rf\n");
  Reporting d;
  TGEntityDecl* decl = d.external("e");
  decl->SetSystemLiteral(file);
  EXPECT_EQ(decl->Value, "ab\ncd\n&x; e\nf\n");
  EXPECT_TRUE(d.Senders.empty());
}

TEST(EntityDecl, ThePublicLiteralFileIsTriedFirst) {
  const std::string pub = XMLParserTest::TestFile("public.txt");
  const std::string sys = XMLParserTest::TestFile("system.txt");
  XMLParserTest::WriteFile(pub, "public");
  XMLParserTest::WriteFile(sys, "system");
  Reporting d;
  TGEntityDecl* first = d.external("first");
  // The public literal goes first: a system literal that names no file, set on its own, would be
  // reported at once.
  first->SetPublicLiteral(pub);
  first->SetSystemLiteral("missing.txt");
  EXPECT_EQ(first->Value, "public");
  TGEntityDecl* second = d.external("second");
  second->SetPublicLiteral("missing.txt");
  second->SetSystemLiteral(sys);
  EXPECT_EQ(second->Value, "system");
  // One readable file out of the two is enough; the failed half of the pair is not reported.
  EXPECT_TRUE(d.Senders.empty());
}

TEST(EntityDecl, AMissingFileIsReportedWithTheDeclarationAsSender) {
  Reporting d;
  TGEntityDecl* general = d.external("g");
  auto* parameter = d.declare<TPEntityDecl>("p");
  // A parameter entity starts internal, so it is made external by hand; the external helper yields
  // a general entity.
  parameter->SetInternal(false);
  general->SetSystemLiteral("missing.txt");
  parameter->SetSystemLiteral("missing.txt");
  // Comparing the whole vector also proves that there is exactly one report for each declaration.
  EXPECT_EQ(d.Senders, (std::vector<TObject*>{general, parameter}));
  EXPECT_EQ(general->Value, "");
}

TEST(EntityDecl, AMissingFileWithoutAParserIsSilent) {
  DocumentWithDTD d;
  EXPECT_NO_THROW(d.external("e")->SetSystemLiteral("missing.txt"));
}

TEST(EntityDecl, AnUnparsedEntityReadsNothing) {
  const std::string file = XMLParserTest::TestFile("picture.gif");
  XMLParserTest::WriteFile(file, "GIF89a");
  Reporting d;
  TGEntityDecl* decl = d.unparsed("pic");
  // The field is written directly and Retrieve is called by hand, so both an existing file and an
  // absent one go through it. Neither may be loaded or reported.
  decl->SystemLiteral = file;
  decl->Retrieve();
  decl->SystemLiteral = "missing.gif";
  decl->Retrieve();
  EXPECT_EQ(decl->Value, "");
  EXPECT_TRUE(d.Senders.empty());
}

TEST(Notation, KeepsItsLiteralsAndRetrievesNothing) {
  Reporting d;
  TNotation notation("gif", d.Document.get());
  notation.SetPublicLiteral("-//GIF//");
  notation.SetSystemLiteral("missing.exe");
  EXPECT_EQ(notation.GetPublicLiteral(), "-//GIF//");
  EXPECT_EQ(notation.GetSystemLiteral(), "missing.exe");
  EXPECT_EQ(notation.NodeType, NOTATION_NODE);
  // The absent system file would show up here if setting the literal had searched for it.
  EXPECT_TRUE(d.Senders.empty());
}
