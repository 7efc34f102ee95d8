// General entity references in content: general and parameter entities are
// two name spaces, a replacement text is expanded once, and a reference to
// an entity declared nowhere is reported where the document is checked
// strictly or validated (and stays text otherwise, as it always has).

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "integration/DocumentIO.h"
#include "support/ParseText.h"
#include "support/StringsOf.h"
#include "support/TestFiles.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

std::string RootText(const TXMLDocument& document) {
  const TXMLText* text = document.getDocumentElement()->getFirstCharData();
  return text != nullptr ? text->Value : "";
}

// A parameter entity of the same name is another entity.
TEST(EntityReferences, AParameterEntityOfTheSameNameIsAnotherEntity) {
  const auto document = ParseText(
      "<!DOCTYPE doc [<!ELEMENT doc (#PCDATA)><!ENTITY % e \"<foo>\"><!ENTITY e \"\">]><doc>[&e;]</doc>");
  EXPECT_EQ(RootText(*document), "[]");
}

// The replacement text of an entity holding markup is expanded once: the
// character references and predefined entities in it stand for their
// characters, which are not read again.
TEST(EntityReferences, AReplacementTextWithMarkupIsExpandedOnce) {
  const auto document = ParseText(
      "<!DOCTYPE root [<!ELEMENT root (p)><!ELEMENT p (#PCDATA)>\n"
      "<!ENTITY example \"<p>An ampersand (&#38;#38;) may be escaped numerically (&#38;#38;#38) or with a "
      "general entity (&amp;amp;).</p>\">]><root>&example;</root>");
  EXPECT_EQ(
      DumpTree(document->getDocumentElement()),
      "ELEMENT_NODE \"root\" \"\"\n  ELEMENT_NODE \"p\" \"\"\n    TEXT_NODE \"\" \"An ampersand (&) may be "
      "escaped numerically (&#38) or with a general entity (&amp;).\"\n");
  const auto nested = ParseText(
      "<!DOCTYPE root [<!ELEMENT root (p)><!ELEMENT p (#PCDATA)>"
      "<!ENTITY inner \"&amp;lt;\"><!ENTITY outer \"<p>&inner;</p>\">]><root>&outer;</root>");
  EXPECT_EQ(DumpTree(nested->getDocumentElement()),
            "ELEMENT_NODE \"root\" \"\"\n  ELEMENT_NODE \"p\" \"\"\n    TEXT_NODE \"\" \"&lt;\"\n");
}

// No reference is read inside a CDATA section of a replacement text, not
// even one to an entity declared nowhere.
TEST(EntityReferences, ACDATASectionInAReplacementTextIsLiteral) {
  TXMLParser parser(nullptr);
  parser.StandardXML = true;
  const std::unique_ptr<TXMLDocument> document =
      ParseOwned(parser,
                 "<!DOCTYPE doc [<!ELEMENT doc (#PCDATA)><!ENTITY a 'x'><!ENTITY e '<![CDATA[&a;&foo;]]>'>]>"
                 "<doc>&e;</doc>");
  EXPECT_EQ(DumpTree(document->getDocumentElement()),
            "ELEMENT_NODE \"doc\" \"\"\n  CDATA_SECTION_NODE \"\" \"&a;&foo;\"\n");
}

struct UndeclaredCase {
  const char* Name;
  const char* Document;
  int Line;  // of the reference
};

class UndeclaredEntity : public testing::TestWithParam<UndeclaredCase> {};

// LoadString frees the document when the parse raises.
std::unique_ptr<TXMLDocument> Parse(TXMLParser& parser, const std::string& text) {
  return parser.LoadString(text);
}

// The reference stands in the text, in an attribute value, and in the
// value of an entity that the text refers to.
const UndeclaredCase UndeclaredCases[] = {
    {"in text", "<!DOCTYPE r [<!ELEMENT r ANY>]>\n<r>&x;</r>", 2},
    {"in an attribute value", "<!DOCTYPE r [<!ELEMENT r ANY><!ATTLIST r a CDATA #IMPLIED>]>\n<r a='&x;'/>",
     2},
    {"in a replacement text", "<!DOCTYPE r [<!ELEMENT r ANY><!ENTITY e 'a&x;b'>]>\n<r>&e;</r>", 2},
    {"in a replacement text with markup",
     "<!DOCTYPE r [<!ELEMENT r ANY><!ENTITY e '<r>&x;</r>'>]>\n<r>&e;</r>", 2},
    {"without a document type", "<r>&x;</r>", 1},
};

TEST_P(UndeclaredEntity, StaysTextInTheLenientMode) {
  TXMLParser parser(nullptr);
  EXPECT_NO_THROW(Parse(parser, GetParam().Document)) << GetParam().Name;
}

TEST_P(UndeclaredEntity, IsAnErrorWithStandardXML) {
  TXMLParser parser(nullptr);
  parser.StandardXML = true;
  try {
    Parse(parser, GetParam().Document);
    ADD_FAILURE() << GetParam().Name << ": no error";
  } catch (const EXMLParserError& error) {
    EXPECT_EQ(error.Message, "Entity \"x\" is not declared.") << GetParam().Name;
    EXPECT_EQ(error.LineNumber, GetParam().Line) << GetParam().Name;
  }
}

TEST_P(UndeclaredEntity, IsAValidityFinding) {
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TStringStream stream(GetParam().Document);
  TXMLDocument* document = nullptr;
  EXPECT_FALSE(parser.Parse(&stream, document)) << GetParam().Name;
  const std::unique_ptr<TXMLDocument> owned(document);
  // A document without a document type is not valid whatever it holds.
  if (document->getDocumentType() == nullptr) return;
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  const std::vector<std::string> found = StringsOf(messages);
  EXPECT_NE(std::find(found.begin(), found.end(), "[Element \"r\"]: Entity \"x\" is not declared."),
            found.end())
      << GetParam().Name;
  // Validating again finds the same.
  EXPECT_FALSE(parser.Validate(document));
  EXPECT_EQ(parser.Errors->Count(), static_cast<int>(found.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, UndeclaredEntity, testing::ValuesIn(UndeclaredCases));

// Where the declaration might stand in an external DTD or parameter entity,
// which a processor need not read, the reference is no error (only not
// valid); declared standalone, it is one.
TEST(EntityReferences, ADTDBeyondTheInternalSubsetMayDeclareTheEntity) {
  WriteFile(TestDir() + "/e.dtd", "<!ELEMENT r ANY><!ENTITY x 'from the DTD'>");
  WriteFile(TestDir() + "/doc.xml", "<!DOCTYPE r SYSTEM \"e.dtd\"><r>&x;</r>");
  TXMLParser parser(nullptr);
  parser.StandardXML = true;
  TXMLDocument* document = nullptr;
  parser.Parse(TestDir() + "/doc.xml", document);
  std::unique_ptr<TXMLDocument> owned(document);
  EXPECT_EQ(RootText(*document), "from the DTD");
  parser.ResolveExternals = false;
  parser.Parse(TestDir() + "/doc.xml", document);
  EXPECT_EQ(RootText(*document), "&x;");
  EXPECT_NO_THROW(ParseOwned(parser, "<!DOCTYPE r [<!ENTITY % p ''>%p;]><r>&x;</r>"));
  EXPECT_THROW(
      ParseOwned(parser, "<?xml version='1.0' standalone='yes'?><!DOCTYPE r SYSTEM 'e.dtd'><r>&x;</r>"),
      EXMLParserError);
}

// An entity whose file is missing is reported through OnFileNotFound.
TEST(EntityReferences, AnEntityWhoseFileIsMissingIsReported) {
  WriteFile(TestDir() + "/doc.xml", "<!DOCTYPE r [<!ENTITY x SYSTEM \"missing.ent\">]><r>&x;</r>");
  TXMLParser parser(nullptr);
  std::vector<std::string> missing;
  parser.OnFileNotFound = [&](TObject*, const std::string& fileName) { missing.push_back(fileName); };
  TXMLDocument* document = nullptr;
  parser.Parse(TestDir() + "/doc.xml", document);
  delete document;
  EXPECT_EQ(missing, std::vector<std::string>{"missing.ent"});
}

}  // namespace
