// Text as the world writes it: UTF-8 (and Latin-1) names in documents,
// declarations and validation, name tokens that begin with '-' or '.', and
// character references encoded for the document's declared encoding.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "integration/DocumentIO.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// The messages of validating text; empty when it is valid.
std::string ValidationFindings(const std::string& text) {
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  TStringStream stream(text);
  TXMLDocument* document = nullptr;
  parser.Parse(&stream, document);
  std::unique_ptr<TXMLDocument> owner(document);
  std::string findings;
  for (int i = 0; i < parser.Errors->Count(); ++i) findings += parser.Errors->Items(i)->Message + "\n";
  return findings;
}

}  // namespace

TEST(Utf8Names, AreReadDeclaredAndValidated) {
  const std::string document =
      "<!DOCTYPE caf\xC3\xA9 [\n"
      "<!ELEMENT caf\xC3\xA9 (\xE4\xB8\xAD*)>\n"
      "<!ELEMENT \xE4\xB8\xAD EMPTY>\n"
      "<!ATTLIST \xE4\xB8\xAD n\xC3\xBC ID #REQUIRED k (-x|.y|\xC3\xA9t\xC3\xA9) #IMPLIED>\n"
      "]>\n"
      "<caf\xC3\xA9><\xE4\xB8\xAD n\xC3\xBC=\"\xC3\xA9\" k=\"-x\"/><\xE4\xB8\xAD n\xC3\xBC=\"b\" "
      "k=\".y\"/></caf\xC3\xA9>";
  EXPECT_EQ(ValidationFindings(document), "");
  std::unique_ptr<TXMLDocument> parsed = ParseText(document);
  EXPECT_EQ(parsed->getDocumentElement()->Name, "caf\xC3\xA9");
}

namespace {

struct ReferenceCase {
  const char* Encoding;  // as declared; nil for no declaration
  const char* Reference;
  const char* Bytes;    // nil when refused
  const char* Message;  // the message when refused
};

class CharacterReferences : public ::testing::TestWithParam<ReferenceCase> {};

std::string DocumentWith(const ReferenceCase& test, const std::string& content) {
  const std::string declaration =
      test.Encoding != nullptr ? std::string("<?xml version=\"1.0\" encoding=\"") + test.Encoding + "\"?>"
                               : "";
  return declaration + content;
}

}  // namespace

// In text, in attribute values and in entity values alike. A character the
// encoding cannot hold keeps its reference as written.
TEST_P(CharacterReferences, BecomeTheBytesOfTheDeclaredEncoding) {
  const ReferenceCase& test = GetParam();
  const std::string reference = test.Reference;
  const std::string documents[] = {
      DocumentWith(test, "<r>" + reference + "</r>"),
      DocumentWith(test, "<r a='" + reference + "'/>"),
      DocumentWith(test, "<!DOCTYPE r [<!ENTITY e '" + reference + "'>]><r>&e;</r>"),
      // Read as markup into an element of the entity's own.
      DocumentWith(test, "<!DOCTYPE r [<!ENTITY e '<b>&#38;" + reference.substr(1) + "</b>'>]><r>&e;</r>"),
  };
  for (const std::string& document : documents) {
    try {
      std::unique_ptr<TXMLDocument> parsed = ParseText(document);
      ASSERT_NE(test.Bytes, nullptr) << document;
      TXMLElement* root = parsed->getDocumentElement();
      if (root->getFirstChild() != nullptr) root = static_cast<TXMLElement*>(root->getFirstChild());
      const std::string value =
          root->getAttributeNode("a") != nullptr ? root->getAttribute("a") : root->getFirstCharData()->Value;
      EXPECT_EQ(value, test.Bytes) << document;
    } catch (const EXMLParserError& e) {
      ASSERT_EQ(test.Bytes, nullptr) << document << ": " << e.Message;
      EXPECT_EQ(e.Message, test.Message) << document;
      EXPECT_EQ(e.LineNumber, 1) << document;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, CharacterReferences,
    ::testing::Values(ReferenceCase{nullptr, "&#233;", "\xC3\xA9", nullptr},
                      ReferenceCase{nullptr, "&#x1F600;", "\xF0\x9F\x98\x80", nullptr},
                      ReferenceCase{"utf-8", "&#x4E2D;", "\xE4\xB8\xAD", nullptr},
                      ReferenceCase{"ISO-8859-1", "&#233;", "\xE9", nullptr},
                      ReferenceCase{"latin1", "&#xFF;", "\xFF", nullptr},
                      ReferenceCase{"ISO-8859-1", "&#x4E2D;", "&#x4E2D;", nullptr},
                      ReferenceCase{"windows-1252", "&#233;", "\xE9", nullptr},
                      ReferenceCase{"windows-1252", "&#150;", "&#150;", nullptr},
                      ReferenceCase{"US-ASCII", "&#65;", "A", nullptr},
                      ReferenceCase{"Shift_JIS", "&#233;", "&#233;", nullptr},
                      ReferenceCase{nullptr, "&#0;", nullptr,
                                    "Character reference \"&#0;\" does not name an XML character."},
                      ReferenceCase{nullptr, "&#xD800;", nullptr,
                                    "Character reference \"&#xD800;\" does not name an XML character."},
                      ReferenceCase{nullptr, "&#x110000;", nullptr,
                                    "Character reference \"&#x110000;\" does not name an XML character."},
                      ReferenceCase{nullptr, "&#xFFFE;", nullptr,
                                    "Character reference \"&#xFFFE;\" does not name an XML character."}));

// A reference the encoding cannot hold stays one, wherever it stands, and
// is written back unchanged; a caller finds it, and its code point, with
// TCharReference. An ampersand of the text is still escaped.
TEST(KeptCharacterReferences, AreWrittenBackUnchangedAndTellTheirCodePoints) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<!DOCTYPE r [<!ENTITY f \"&#402;\"><!ENTITY unused \"&#x4E2D;\">]>"
      "<r a=\"&#402;&amp;#402;\">&#x192;&f;&#233;&amp;#65;</r>";
  std::unique_ptr<TXMLDocument> parsed = ParseText(text);
  TXMLElement* root = parsed->getDocumentElement();
  // A text that spells a reference out reads as one: the two look alike.
  EXPECT_EQ(root->getAttribute("a"), "&#402;&#402;");
  const std::string value = root->getFirstCharData()->Value;
  EXPECT_EQ(value, "&#x192;&#402;\xE9&#65;");
  std::uint32_t code = 0;
  EXPECT_EQ(TCharReference::KeptReferenceAt(value, 0, parsed.get(), code), 7u);
  EXPECT_EQ(code, 0x192u);
  EXPECT_EQ(TCharReference::KeptReferenceAt(value, 7, parsed.get(), code), 6u);
  EXPECT_EQ(code, 402u);
  EXPECT_EQ(TCharReference::KeptReferenceAt(value, 14, parsed.get(), code), 0u);  // "&#65;": text
  EXPECT_EQ(TCharReference::KeptReferenceAt(value, 13, parsed.get(), code), 0u);
  EXPECT_EQ(TCharReference("#x192", parsed.get()).CodePoint(), 402u);
  EXPECT_EQ(TCharReference("#402", parsed.get()).CodePoint(), 402u);
  EXPECT_THROW(TCharReference("#0", parsed.get()).CodePoint(), EXMLParserError);

  const std::string written = WrittenText(*parsed);
  EXPECT_NE(written.find("a = \"&#402;&#402;\""), std::string::npos) << written;
  EXPECT_NE(written.find("&#x192;&#402;\xE9&amp;#65;"), std::string::npos) << written;
  EXPECT_NE(written.find("<!ENTITY unused \"&#x4E2D;\">"), std::string::npos) << written;
  std::unique_ptr<TXMLDocument> reread = ParseText(written);
  EXPECT_EQ(reread->getDocumentElement()->getFirstCharData()->Value, value);
  EXPECT_EQ(reread->getDocumentElement()->getAttribute("a"), "&#402;&#402;");
}

// Control codes are XML characters only in the lenient mode.
TEST(CharacterReferencesToControlCodes, AreRefusedWithStandardXML) {
  EXPECT_EQ(ParseText("<r>a&#1;</r>")->getDocumentElement()->getFirstCharData()->Value, "a\x01");
  TXMLParser parser(nullptr);
  parser.StandardXML = true;
  TStringStream stream("<r>\n&#x1F;</r>");
  TXMLDocument* document = nullptr;
  try {
    parser.Parse(&stream, document);
    FAIL() << "no exception";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Character reference \"&#x1F;\" does not name an XML character.");
    EXPECT_EQ(e.LineNumber, 2);
  }
  delete document;
}

// Outside a parse nobody stands anywhere: the error has no place.
TEST(CharacterReferencesInTrees, RaiseWithoutALineOutsideAParse) {
  TXMLDocument document;
  std::unique_ptr<TXMLText> text(document.createTextNode("a&#xD800;b"));
  try {
    text->Normalize();
    FAIL() << "no exception";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Character reference \"&#xD800;\" does not name an XML character.");
    EXPECT_EQ(e.LineNumber, 0);
    EXPECT_EQ(e.FileName, "");
  }
}
