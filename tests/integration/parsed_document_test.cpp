// Whole documents through TXMLParser::Parse: failures reach the caller with
// their place and leave an empty document, hostile DTDs are refused, and
// validation of what was parsed is repeatable and scales.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/DocumentIO.h"
#include "support/StringsOf.h"
#include "support/TestFiles.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// What DumpTree prints for a document without content: its own line and, beneath it, the version,
// which is there although no declaration gave it. Anything left of a tree would add lines.
const char* const kEmptyDocument = "DOCUMENT_NODE \"\" \"\"\n  ATTRIBUTE_NODE \"version\" \"1.0\"\n";

// Both files are written for each case, so an empty DTD still makes an empty bad.dtd, which the
// document then does not name.
struct FailureCase {
  const char* Document;
  const char* DTD;  // the text of "bad.dtd" beside the document
  const char* Message;
  const char* FileName;  // relative to the test's directory
  int Line;
};

class ParseFailure : public ::testing::TestWithParam<FailureCase> {};

// The caller's document, which held a tree before, is left empty.
TEST_P(ParseFailure, ReachesTheCallerWithItsPlaceAndEmptiesTheDocument) {
  WriteFile(TestDir() + "/doc.xml", GetParam().Document);
  WriteFile(TestDir() + "/bad.dtd", GetParam().DTD);
  // The names below are relative, so that errors are expected to say "doc.xml" and "bad.dtd"
  // without the test's directory.
  TWorkingDirectory inDir(TestDir());
  TXMLParser parser(nullptr);
  TXMLDocument* document = nullptr;
  // Gives document a tree first; otherwise the dump at the end could not tell an emptied document
  // from one that was never filled.
  TStringStream good("<kept><tree/></kept>");
  parser.Parse(&good, document);
  std::unique_ptr<TXMLDocument> owner(document);
  try {
    parser.Parse("doc.xml", document);
    FAIL() << "no exception";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, GetParam().Message);
    EXPECT_EQ(e.FileName, GetParam().FileName);
    EXPECT_EQ(e.LineNumber, GetParam().Line);
  }
  // The failed parse must leave the caller's pointer on the same object; with another one there,
  // owner would no longer stand for the document.
  EXPECT_EQ(document, owner.get());
  EXPECT_EQ(DumpTree(document), kEmptyDocument);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ParseFailure,
    ::testing::Values(FailureCase{"<?xml version=\"1.0\"?>\n<a>\n<b></c>\n</a>\n", "",
                                  "Start-tag name does not match end-tag name", "doc.xml", 3},
                      FailureCase{"<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"bad.dtd\">\n<a/>\n",
                                  "<!ELEMENT a EMPTY>\n<!ATTLIST a x CDATA>\n",
                                  "Attribute defaults required or incorrect.", "bad.dtd", 2},
                      // Normalization and expansion know no place: the reader's is given.
                      FailureCase{"<a>\n<b x=\"a & b\"/></a>", "",
                                  "Illegal character in the attribute value '&&'.", "doc.xml", 2},
                      FailureCase{"<!DOCTYPE a [\n<!ENTITY e \"&e;\">\n]>\n<a>&e;</a>", "",
                                  "Entity \"e\" refers to itself.", "doc.xml", 4},
                      FailureCase{"<!DOCTYPE a SYSTEM \"bad.dtd\">\n<a/>\n",
                                  "<!ELEMENT a EMPTY>\n<!ENTITY e \"a&b\">\n",
                                  "Illegal character in the the entity value '&&' or '%'.", "bad.dtd", 2},
                      FailureCase{"<a>\n\n&#0;</a>", "",
                                  "Character reference \"&#0;\" does not name an XML character.", "doc.xml",
                                  3},
                      // Without StandardXML a repeated version replaces the
                      // first one: it is checked as the first one is.
                      FailureCase{"<?xml version=\"1.0\" version=\"1.1\"?>\n<a/>\n", "",
                                  "Version declaration: version \"1.1\" is not supported.", "doc.xml", 1}));

// Entities that expand without end, or exponentially, are refused.
class HostileEntities : public ::testing::TestWithParam<std::string> {};

// Only the type of the exception counts, since the documents may be refused for different reasons:
// some are circular, one is merely too large.
TEST_P(HostileEntities, RaiseAParserError) { EXPECT_THROW(ParseText(GetParam()), EXMLParserError); }

// Ten references at each of nine levels make &lol9; stand for 10^9 copies of "lol", about 3 GB,
// from a document of less than 1 KB.
std::string BillionLaughs() {
  std::string dtd = "<!ENTITY lol0 \"lol\">";
  for (int level = 1; level <= 9; ++level) {
    std::string value;
    // Each level refers only to the one below, so no entity contains itself and a check for
    // circular references alone would let this document through.
    for (int i = 0; i < 10; ++i) value += "&lol" + std::to_string(level - 1) + ";";
    dtd += "<!ENTITY lol" + std::to_string(level) + " \"" + value + "\">";
  }
  return "<!DOCTYPE r [" + dtd + "]><r>&lol9;</r>";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, HostileEntities,
    ::testing::Values(BillionLaughs(), "<!DOCTYPE r [<!ENTITY s \"x&s;\">]><r>&s;</r>",
                      "<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r a='&a;'/>"));

TEST(FileNotFound, FiresOnceWithTheDocumentTypeForAMissingDTD) {
  TWorkingDirectory inDir(TestDir());
  TXMLParser parser(nullptr);
  std::vector<std::pair<TObject*, std::string>> calls;
  // Records the sender with the name, so that the number of calls and their origin can be checked
  // after the parse, which goes on without the DTD.
  parser.OnFileNotFound = [&](TObject* sender, const std::string& fileName) {
    calls.emplace_back(sender, fileName);
  };
  TXMLDocument* document = nullptr;
  TStringStream stream("<!DOCTYPE a SYSTEM \"missing.dtd\"><a/>");
  parser.Parse(&stream, document);
  std::unique_ptr<TXMLDocument> owner(document);
  // Must be fatal: the lines below index calls[0], which does not exist when the event never
  // fired.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, document->getDocumentType());
  EXPECT_EQ(calls[0].second, "missing.dtd");
}

// Copies the messages into a vector, so that two runs compare by content and order, and a failed
// check prints the texts.
std::vector<std::string> Messages(const TXMLParser& parser) {
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  return XMLParserTest::StringsOf(messages);
}

TEST(ParsedValidation, ValidatingAgainGivesTheSameList) {
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TXMLDocument* document = nullptr;
  // Four breaches: text in an EMPTY element, the ID x used twice, b undeclared, and children a, a,
  // b where the model asks for a single a.
  TStringStream stream(
      "<!DOCTYPE r [<!ELEMENT r (a)><!ELEMENT a EMPTY><!ATTLIST a id ID #REQUIRED>]>"
      "<r><a id='x'>text</a><a id='x'/><b/></r>");
  EXPECT_FALSE(parser.Parse(&stream, document));
  std::unique_ptr<TXMLDocument> owner(document);
  const std::vector<std::string> first = Messages(parser);
  // A lower bound, as one breach may give more than one message; it also keeps the comparisons
  // below from passing on empty lists.
  EXPECT_GE(first.size(), 4u);
  EXPECT_FALSE(parser.Validate(document));
  // Holds only if each run starts afresh: kept messages would lengthen the list, and a remembered
  // ID x would make the first a element a duplicate as well.
  EXPECT_EQ(Messages(parser), first);
  EXPECT_FALSE(parser.Validate(document));
  EXPECT_EQ(Messages(parser), first);
}

TEST(ParsedValidation, ALargeInternalSubsetValidates) {
  // Large enough that a linear search per element would show in the running time: 10000 lookups
  // among 10000 declarations come to some 10^8 steps.
  constexpr int kElements = 10000;
  std::string dtd = "<!ELEMENT r ANY>";
  std::string content;
  for (int i = 0; i < kElements; ++i) {
    const std::string name = "e" + std::to_string(i);
    dtd += "<!ELEMENT " + name + " EMPTY><!ATTLIST " + name + " n CDATA #IMPLIED>";
    content += "<" + name + " n='" + std::to_string(i) + "'/>";
  }
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TXMLDocument* document = nullptr;
  TStringStream stream("<!DOCTYPE r [" + dtd + "]><r>" + content + "</r>");
  EXPECT_TRUE(parser.Parse(&stream, document));
  std::unique_ptr<TXMLDocument> owner(document);
  EXPECT_EQ(Messages(parser), std::vector<std::string>());
  // The last name the loop declares, kElements - 1, so it changes with that constant.
  EXPECT_EQ(document->getDocumentType()->getElementDecl("e9999")->Name, "e9999");
}

}  // namespace

// The markup of an entity is built in a document of its own, freed once it
// is placed; validation then reads every node of the placed copy.
TEST(ParsedValidation, EntityMarkupBelongsToTheDocumentAtEveryDepth) {
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TXMLDocument* document = nullptr;
  TStringStream stream("<!DOCTYPE r [<!ENTITY e \"<a><b><c x='1'/></b></a>\">]><r>&e;</r>");
  // The result is not checked: the subset declares no elements, and the test is about who owns the
  // nodes, not about findings.
  parser.Parse(&stream, document);
  std::unique_ptr<TXMLDocument> owner(document);
  // Nodes still to visit; the explicit stack starts with the document and reaches every depth
  // through the held lists.
  std::vector<TXMLNode*> pending{document};
  int visited = 0;
  while (!pending.empty()) {
    TXMLNode* node = pending.back();
    pending.pop_back();
    ++visited;
    // This holds for the document too, which is expected to be its own owner, unlike in the DOM,
    // where a document has none.
    EXPECT_EQ(node->OwnerDocument, document) << node->Name;
    if (TNodeList* held = node->heldNodes()) {
      EXPECT_EQ(held->Document, document) << node->Name;
      for (TXMLNode* child = held->getFirst(); child != nullptr; child = child->NextNode)
        pending.push_back(child);
    }
  }
  // The document, r, a, b and c make five; fewer would mean that the walk never reached the
  // entity's innermost element.
  EXPECT_GE(visited, 5);
}
