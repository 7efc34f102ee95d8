/*
 * Checks what a reference resolves to and which text it yields. Entity references look their name
 * up in the document's DTD, whereas a character reference decodes the number in its own name. The
 * destination type is settled at construction, but Retrieve does its own lookup, fills Value and
 * returns false when no entity is found. The references here are built directly, outside any tree,
 * and several have no document at all.
 */
#include "XMLParser/dtd/Reference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "dtd/DocumentTypeBuilder.h"
#include "support/ExceptionMessage.h"

using namespace XMLParser;
using XMLParserTest::DocumentWithDTD;

TEST(Reference, TheDestinationFollowsTheDeclaration) {
  DocumentWithDTD d;
  // One entity of each sort: internal general, internal parameter, external general and unparsed
  // general.
  d.general("internal", "i");
  d.parameter("param", "p");
  d.external("ext");
  d.unparsed("pic");
  struct Case {
    std::string name;
    char destination;
  };
  // General and parameter entities are two name spaces: each reference
  // finds only the entities of its own kind.
  const Case general[] = {{"internal", rdInternalEntity}, {"INTERNAL", rdInternalEntity},
                          {"param", rdUndeclared},        {"ext", rdExternalEntity},
                          {"pic", rdUnparsedEntity},      {"none", rdUndeclared},
                          {"#65", rdCharacter},           {"#", rdCharacter}};
  // INTERNAL finds internal, so letter case does not matter. The leading sign alone makes a name a
  // character reference, even "#" without digits; whether the number names a character is settled
  // when a TCharReference retrieves it.
  for (const Case& c : general)
    EXPECT_EQ(TGEntityReference(c.name, d.Document.get()).GetDestType(), c.destination) << c.name;
  // ext is a general entity, so a parameter reference of that name is undeclared.
  const Case parameter[] = {{"internal", rdUndeclared},   {"param", rdParameterEntity},
                            {"PARAM", rdParameterEntity}, {"ext", rdUndeclared},
                            {"none", rdUndeclared},       {"#65", rdCharacter}};
  for (const Case& c : parameter)
    EXPECT_EQ(TPEntityReference(c.name, d.Document.get()).GetDestType(), c.destination) << c.name;
  // A document without a document type and a null document both give undeclared instead of
  // failing.
  TXMLDocument plain;
  EXPECT_EQ(TGEntityReference("internal", &plain).GetDestType(), rdUndeclared);
  EXPECT_EQ(TGEntityReference("internal", nullptr).GetDestType(), rdUndeclared);
  EXPECT_EQ(TGEntityReference("x", nullptr).NodeType, ENTITY_REFERENCE_NODE);
}

TEST(Reference, TheDestinationIsDecidedOnce) {
  DocumentWithDTD d;
  // Must be constructed before the declaration below, otherwise it would find the entity.
  TGEntityReference early("late", d.Document.get());
  d.general("late", "v");
  EXPECT_EQ(early.GetDestType(), rdUndeclared);
  // Retrieve searches again and finds the entity declared since, so it can succeed while the
  // destination still reads undeclared.
  EXPECT_TRUE(early.Retrieve());
}

TEST(Reference, PredefinedEntitiesWinOverTheDTD) {
  DocumentWithDTD d;
  // Declared as both kinds to show the difference: the general reference ignores x and gives the
  // predefined character, while the parameter reference gives p.
  d.general("lt", "x");
  d.parameter("lt", "p");
  struct Case {
    std::string name, value;
  };
  // AMP and Gt show that predefined names are matched without regard to case.
  const Case cases[] = {{"amp", "&"}, {"AMP", "&"}, {"apos", "'"}, {"quot", "\""}, {"lt", "<"}, {"Gt", ">"}};
  for (const Case& c : cases) {
    TGEntityReference ref(c.name, d.Document.get());
    EXPECT_TRUE(ref.Retrieve()) << c.name;
    EXPECT_EQ(ref.Value, c.value) << c.name;
  }
  TPEntityReference parameter("lt", d.Document.get());
  EXPECT_TRUE(parameter.Retrieve());
  EXPECT_EQ(parameter.Value, "p");
}

TEST(Reference, EntityReferencesRetrieveTheNormalizedValue) {
  DocumentWithDTD d;
  d.general("inner", "in");
  d.general("outer", "a&inner;b");
  d.parameter("pe", "p");

  TGEntityReference general("OUTER", d.Document.get());
  EXPECT_TRUE(general.Retrieve());
  // inner is replaced by its own value, in, so a&inner;b becomes ainb.
  EXPECT_EQ(general.Value, "ainb");
  // The same name and text as the general entity, so the two results differ only by the kind of
  // reference.
  d.parameter("outer", "a&inner;b");
  TPEntityReference parameter("outer", d.Document.get());
  EXPECT_TRUE(parameter.Retrieve());
  EXPECT_EQ(parameter.Value, "a&inner;b");  // general references stay in parameter text
  // A general reference finds no parameter entity, nor the other way round.
  TGEntityReference generalToParameter("pe", d.Document.get());
  EXPECT_EQ(generalToParameter.GetDestType(), rdUndeclared);
  EXPECT_FALSE(generalToParameter.Retrieve());
  TPEntityReference parameterToGeneral("inner", d.Document.get());
  EXPECT_FALSE(parameterToGeneral.Retrieve());
}

TEST(Reference, UndeclaredEntitiesDoNotRetrieve) {
  DocumentWithDTD d;
  TXMLDocument plain;
  // Runs once with an empty DTD and once with no document type; both must give a plain false and
  // no exception.
  for (TXMLDocument* doc : {d.Document.get(), &plain}) {
    TGEntityReference general("none", doc);
    TPEntityReference parameter("none", doc);
    EXPECT_FALSE(general.Retrieve());
    EXPECT_FALSE(parameter.Retrieve());
    EXPECT_EQ(general.Value, "");
  }
}

// Without a document the encoding is UTF-8.
TEST(Reference, CharacterReferencesGiveTheCharactersBytes) {
  struct Case {
    std::string name;
    std::string value;
  };
  // Decimal 321 is hexadecimal 141, above the one-byte range, so it becomes the two bytes C5 81.
  // The last two cases need three and four bytes.
  const Case cases[] = {{"#65", "A"},
                        {"#x41", "A"},
                        {"#X41", "A"},
                        {"#321", "\xC5\x81"},
                        {"#x4E2D", "\xE4\xB8\xAD"},
                        {"#x1F600", "\xF0\x9F\x98\x80"}};
  for (const Case& c : cases) {
    TCharReference ref(c.name, nullptr);
    EXPECT_TRUE(ref.Retrieve()) << c.name;
    EXPECT_EQ(ref.Value, c.value) << c.name;
  }
  // Covers a mark without digits, a letter without the hexadecimal mark, a bare sign, zero, a
  // surrogate, a noncharacter, a number above 10FFFF and one too large for 32 bits. The message
  // quotes the name as it was given, with its sign.
  for (const std::string name : {"#x", "#a", "#", "#0", "#xD800", "#xFFFF", "#x110000", "#99999999999"}) {
    TCharReference ref(name, nullptr);
    EXPECT_EQ(XMLParserTest::MessageOf<EXMLParserError>([&] { ref.Retrieve(); }),
              "Character reference \"&" + name + ";\" does not name an XML character.");
  }
}

TEST(Reference, CharacterRetrieveDropsTheSignAndTheHexadecimalMark) {
  TCharReference hex("#x41", nullptr);
  EXPECT_TRUE(hex.Retrieve());
  // Retrieve rewrites Name, so a second call does not repeat the first: #x41 leaves 41, and the
  // next call leaves 1.
  EXPECT_EQ(hex.Name, "41");
  EXPECT_TRUE(hex.Retrieve());  // one more leading character goes: decimal 1
  EXPECT_EQ(hex.Value, std::string(1, '\1'));
  EXPECT_EQ(hex.Name, "1");
  TCharReference decimal("#65", nullptr);
  EXPECT_TRUE(decimal.Retrieve());
  // Without a hexadecimal mark the sign is the only character removed.
  EXPECT_EQ(decimal.Name, "65");
}

TEST(Reference, ParseReferenceReadsTheValueAsContentIntoANewDocument) {
  TGEntityReference ref("e", nullptr);
  // Value is set by hand, so the parse needs no declaration or lookup.
  ref.Value = "<b/>t";
  TXMLDocument* doc = new TXMLDocument();
  ref.ParseReference(doc);
  std::unique_ptr<TXMLDocument> owned(doc);
  ASSERT_NE(doc->getDocumentElement(), nullptr);
  // An element followed by text cannot stand at the top of a document, so the content is placed
  // under an added element named _root.
  EXPECT_EQ(doc->getDocumentElement()->Name, "_root");
  EXPECT_EQ(doc->getDocumentElement()->getFirstChild()->Name, "b");
  EXPECT_EQ(doc->getDocumentElement()->getFirstCharData()->Value, "t");
  EXPECT_EQ(doc->Parser, nullptr);  // the parser is gone with the call
}
