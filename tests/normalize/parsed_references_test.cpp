#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/ExceptionMessage.h"
#include "support/ParseText.h"

using namespace XMLParser;

using XMLParserTest::MessageOf;
using XMLParserTest::ParseOwned;

namespace {

// What a value became in a text and in an attribute, or the message that
// refused it.
struct TOutcome {
  std::string Text, Attribute, Error;
};

std::string TextOf(const TXMLElement* element) {
  const TXMLText* text = element->getFirstCharData();
  return text != nullptr ? text->Value : std::string();
}

// The value read by the parse, in the content of the document it belongs to.
TOutcome ReadByTheParse(const std::string& prolog, const std::string& raw) {
  TOutcome outcome;
  TXMLParser parser(nullptr);
  try {
    const auto document = ParseOwned(parser, prolog + "<r a=\"" + raw + "\">" + raw + "</r>");
    outcome.Text = TextOf(document->getDocumentElement());
    outcome.Attribute = document->getDocumentElement()->getAttribute("a");
  } catch (const EXMLParserError& error) {
    outcome.Error = error.Message;
  }
  return outcome;
}

// The same value given to the document after the parse has ended (the
// parser lives on: the document's nodes consult it).
TOutcome ReadAfterTheParse(const std::string& prolog, const std::string& raw) {
  TOutcome outcome;
  TXMLParser parser(nullptr);
  const auto document = ParseOwned(parser, prolog + "<r/>");
  TXMLElement* root = document->getDocumentElement();
  try {
    root->setAttribute("a", raw);
    outcome.Attribute = root->getAttribute("a");
    root->addCharData(raw);
    outcome.Text = TextOf(root);
  } catch (const EXMLParserError& error) {
    outcome.Error = error.Message;
  }
  return outcome;
}

}  // namespace

// A parse looks up once what the values of the content depend on (the
// document type, the declarations of predefined names, the encoding); a
// value given to the document afterwards looks each up again. Both agree.
TEST(ParsedReferences, ValuesReadByTheParseAgreeWithValuesGivenAfterIt) {
  const std::string prologs[] = {
      "",
      "<!DOCTYPE r [<!ENTITY e 'E'>]>",
      "<!DOCTYPE r [<!ENTITY amp '&#38;#38;'><!ENTITY QUOT 'Q'><!ENTITY e 'E'>]>",
      "<!DOCTYPE r [<!NOTATION n SYSTEM 'n'><!ENTITY lt SYSTEM 'x' NDATA n>]>",
      "<?xml version='1.0' encoding='ISO-8859-1'?>",
  };
  const std::string values[] = {"a&amp;b", "&lt;x&GT;", "&quot;&apos;&Quot;", "&#233;&#x41;", "&#x4E2D;",
                                "t&#9;u",  "&e;&amp;",  "&amp;&#0;",          "plain &#169;", "&lt;"};
  for (const std::string& prolog : prologs) {
    for (const std::string& value : values) {
      const TOutcome parsed = ReadByTheParse(prolog, value);
      const TOutcome given = ReadAfterTheParse(prolog, value);
      EXPECT_EQ(parsed.Text, given.Text) << prolog << value;
      EXPECT_EQ(parsed.Attribute, given.Attribute) << prolog << value;
      EXPECT_EQ(parsed.Error, given.Error) << prolog << value;
    }
  }
}

// The looked-up facts end with the parse: a document parsed again without
// the declaration reads the predefined name afresh.
TEST(ParsedReferences, EachParseLooksTheDeclarationsUpAgain) {
  TXMLParser parser(nullptr);
  EXPECT_THROW(ParseOwned(parser,
                          "<!DOCTYPE r [<!NOTATION n SYSTEM 'n'><!ENTITY quot SYSTEM 'x' NDATA n>]>"
                          "<r>&quot;</r>"),
               EXMLParserError);
  EXPECT_EQ(TextOf(ParseOwned(parser, "<r>&quot;</r>")->getDocumentElement()), "\"");
}

// So does the encoding: one parser writes a character reference in the
// encoding of each document it reads.
TEST(ParsedReferences, EachParseLooksTheEncodingUpAgain) {
  TXMLParser parser(nullptr);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(TextOf(ParseOwned(parser, "<?xml version='1.0' encoding='ISO-8859-1'?><r>&#233;</r>")
                         ->getDocumentElement()),
              "\xE9");
    EXPECT_EQ(TextOf(ParseOwned(parser, "<r>&#233;</r>")->getDocumentElement()), "\xC3\xA9");
  }
}

// The declared type of an attribute is found by the names of both the
// element and the attribute, however often either repeats.
TEST(ParsedReferences, EachElementTypeGivesItsAttributesTheirOwnTypes) {
  TXMLParser parser(nullptr);
  const auto document =
      ParseOwned(parser,
                 "<!DOCTYPE r [<!ATTLIST a t NMTOKENS #IMPLIED u CDATA #IMPLIED>"
                 "<!ATTLIST b t CDATA #IMPLIED u NMTOKENS #IMPLIED>]>"
                 "<r><a t=' x  y ' u=' x  y '/><b t=' x  y ' u=' x  y '/><a t=' p ' u=' p '/></r>");
  std::string values;
  for (TXMLElement* element = document->getDocumentElement()->getFirstChild(); element != nullptr;
       element = element->nextSibling())
    values += element->getAttribute("t") + "|" + element->getAttribute("u") + "|";
  EXPECT_EQ(values, "x y| x  y | x  y |x y|p| p |");
}

// The names the parse keeps to find definitions by are no renames, which
// would make every declaration index rebuild at its next look-up.
TEST(ParsedReferences, AParseCountsNoRenames) {
  TXMLParser parser(nullptr);
  const std::string text =
      "<!DOCTYPE r [<!ATTLIST a t NMTOKENS #IMPLIED><!ATTLIST b t ID #IMPLIED>]>"
      "<r><a t=' x '/><b t='i1'/><a t='y'/></r>";
  const std::uint64_t before = TNodeName::Renames();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(ParseOwned(parser, text)->getDocumentElement()->getAttribute("t"), "");
  EXPECT_EQ(TNodeName::Renames(), before);
}

// The common spellings are read where they stand in the value, the others
// as before: wherever a reference falls among the blocks the value is
// scanned in, and whichever spelling it has, it stands for the same bytes.
TEST(ParsedReferences, EverySpellingReadsTheSameAtEveryPlace) {
  const struct {
    const char* Reference;
    const char* Bytes;
  } cases[] = {
      {"&lt;", "<"},
      {"&LT;", "<"},
      {"&gt;", ">"},
      {"&amp;", "&"},
      {"&quot;", "\""},
      {"&apos;", "'"},
      {"&#38;", "&"},
      {"&#x41;", "A"},
      {"&#X41;", "A"},
      {"&#0000065;", "A"},
      {"&#00000065;", "A"},
      {"&#233;", "\xC3\xA9"},
      {"&#xE9;", "\xC3\xA9"},
      {"&#x4E2D;", "\xE4\xB8\xAD"},
      {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    for (std::size_t offset = 0; offset < 40; ++offset) {
      const std::string before(offset, 'a');
      const TOutcome outcome = ReadByTheParse("", before + c.Reference + "b" + c.Reference);
      const std::string expected = before + c.Bytes + "b" + c.Bytes;
      EXPECT_EQ(outcome.Text, expected) << c.Reference << offset;
      EXPECT_EQ(outcome.Attribute, expected) << c.Reference << offset;
      EXPECT_EQ(outcome.Error, "") << c.Reference << offset;
    }
  }
}

// A reference cut off by the end of the value, or naming no character, is
// refused wherever it stands.
TEST(ParsedReferences, AReferenceCutOffOrNamingNoCharacterIsRefusedAtEveryPlace) {
  const struct {
    const char* Value;
    const char* Message;
  } cases[] = {
      {"&#233", "Illegal character in the text value '&&'."},
      {"&lt", "Illegal character in the text value '&&'."},
      {"&#x110000;", "Character reference \"&#x110000;\" does not name an XML character."},
      {"&#xD800;", "Character reference \"&#xD800;\" does not name an XML character."},
      {"&#xFFFE;", "Character reference \"&#xFFFE;\" does not name an XML character."},
      {"&#99999999;", "Character reference \"&#99999999;\" does not name an XML character."},
  };
  for (const auto& c : cases) {
    for (std::size_t offset = 0; offset < 40; ++offset) {
      TXMLParser parser(nullptr);
      const auto document = ParseOwned(parser, "<r/>");
      EXPECT_EQ(MessageOf<EXMLParserError>(
                    [&] { document->getDocumentElement()->addCharData(std::string(offset, 'a') + c.Value); }),
                c.Message)
          << c.Value << offset;
    }
  }
}
