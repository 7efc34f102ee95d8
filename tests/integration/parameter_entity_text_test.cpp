// The replacement text of a parameter entity is read by the DTD parser as it
// stands: references are recognised where the grammar has them (between
// declarations, inside declarations of external text, inside entity
// values), never inside comments, processing instructions, literals or
// IGNORE sections, and a character reference is expanded once, in the
// literal that holds it.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "integration/DocumentIO.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

struct TextCase {
  const char* Name;
  const char* EntityText;  // the text of the external parameter entity m.ent
  const char* Entity;      // the general entity the text declares
  const char* Value;       // its replacement text
};

class ExternalParameterText : public testing::TestWithParam<TextCase> {};

// The document refers to the entity from its internal subset and from its
// external DTD; both read the same text.
std::string ValueAfterReading(const std::string& entityText, const std::string& name, bool fromExternalDTD) {
  WriteFile(TestDir() + "/m.ent", entityText);
  const std::string declare = "<!ENTITY % m SYSTEM \"m.ent\">%m;";
  if (fromExternalDTD) {
    WriteFile(TestDir() + "/d.dtd", declare);
    WriteFile(TestDir() + "/doc.xml", "<!DOCTYPE r SYSTEM \"d.dtd\"><r/>");
  } else {
    WriteFile(TestDir() + "/doc.xml", "<!DOCTYPE r [" + declare + "]><r/>");
  }
  const std::unique_ptr<TXMLDocument> document = ParseFile(TestDir() + "/doc.xml");
  const TGEntityDecl* decl = document->getDocumentType()->GetGEntityDecl(name);
  return decl != nullptr ? decl->Value : "(not declared)";
}

TEST_P(ExternalParameterText, IsReadAsItStands) {
  for (const bool fromExternalDTD : {false, true}) {
    EXPECT_EQ(ValueAfterReading(GetParam().EntityText, GetParam().Entity, fromExternalDTD), GetParam().Value)
        << GetParam().Name << (fromExternalDTD ? " from the external DTD" : " from the internal subset");
  }
}

const TextCase TextCases[] = {
    // The reference in the comment would refer to the entity itself.
    {"a reference in a comment", "<!-- see %m; and %undeclared; -->\n<!ENTITY e 'v'>", "e", "v"},
    {"a bare ampersand in a comment", "<!-- O'Reilly & Associates -->\n<!ENTITY e 'v'>", "e", "v"},
    {"a reference and an ampersand in a PI", "<?note %m; & %x; ?>\n<!ENTITY e 'v'>", "e", "v"},
    // The character reference is expanded in the literal, once: the quote
    // it stands for does not end the literal.
    {"a character reference in an entity value", "<!ENTITY quot \"&#34;\">\n<!ENTITY e '&#38;#60;'>", "e",
     "&#60;"},
    {"a reference in a system literal", "<!ENTITY e SYSTEM 'a%m;b.ent'>", "e", ""},
    {"a declared reference in an entity value", "<!ENTITY % p 'pv'>\n<!ENTITY e 'a%p;b'>", "e", "apvb"},
};

INSTANTIATE_TEST_SUITE_P(Table, ExternalParameterText, testing::ValuesIn(TextCases));

TEST(ExternalParameterText, TheSystemLiteralIsStoredAsWritten) {
  WriteFile(TestDir() + "/m.ent", "<!ENTITY e SYSTEM 'a%m;b.ent'>");
  WriteFile(TestDir() + "/doc.xml", "<!DOCTYPE r [<!ENTITY % m SYSTEM \"m.ent\">%m;]><r/>");
  const std::unique_ptr<TXMLDocument> document = ParseFile(TestDir() + "/doc.xml");
  EXPECT_EQ(document->getDocumentType()->GetGEntityDecl("e")->SystemLiteral, "a%m;b.ent");
}

// An IGNORE section of external text is skipped unread: neither its
// references nor its ampersands count.
TEST(ExternalParameterText, IgnoreSectionsAreNotRead) {
  EXPECT_EQ(ValueAfterReading("<![IGNORE[ %m; & <!ENTITY e 'ignored'> ]]>\n<!ENTITY e 'v'>", "e", true), "v");
}

// Internal replacement text holds no character references any more: they
// were expanded when its literal was read, and are not expanded again.
TEST(ExternalParameterText, InternalTextIsNotExpandedTwice) {
  const std::unique_ptr<TXMLDocument> document =
      ParseText("<!DOCTYPE r [<!ENTITY % d '<!ENTITY amp2 \"&#38;#38;\">'>%d;]><r/>");
  EXPECT_EQ(document->getDocumentType()->GetGEntityDecl("amp2")->Value, "&");
}

// Errors in the text of an external entity name its file and its own line.
TEST(ExternalParameterText, ErrorsNameTheEntityFileAndItsLine) {
  WriteFile(TestDir() + "/m.ent", "<!ENTITY e 'v'>\n\n<!ATTLIST a x CDATA>\n");
  WriteFile(TestDir() + "/doc.xml", "<!DOCTYPE r [\n<!ENTITY % m SYSTEM \"m.ent\">\n%m;\n]><r/>");
  try {
    ParseFile(TestDir() + "/doc.xml");
    FAIL() << "no error";
  } catch (const EXMLParserError& error) {
    EXPECT_EQ(error.Message, "Attribute defaults required or incorrect.");
    EXPECT_EQ(error.FileName, TestDir() + "/m.ent");
    EXPECT_EQ(error.LineNumber, 3);
  }
}

}  // namespace
