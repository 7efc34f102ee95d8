// Conditional sections of external DTD text, and text declarations of the
// files that external declarations name.
#include <gtest/gtest.h>

#include "DTDTestSupport.h"
#include "support/TestFiles.h"

namespace {

using namespace XMLParserTest;

// Feeds DTD text with conditional sections to the reader and compares the resulting declarations,
// or the error raised, with tables of expected values. Each table drives one parameterized test,
// which gets its document or its exception from the support helpers. The two plain tests put
// sections in an internal subset and in an external parameter entity that such a subset refers to.
// The last table is about files: each is written to disk first, because the entity declaration
// parsed afterwards loads it.
struct SectionCase {
  const char* DTD;
  const char* Declarations;
};

// The plain tests further down reuse this name as their suite name. That does not clash, because
// the instantiated cases run under the prefix "Table/".
class ConditionalSectionTest : public testing::TestWithParam<SectionCase> {};

TEST_P(ConditionalSectionTest, IncludesOrIgnoresTheDeclarations) {
  EXPECT_EQ(Describe(*ReadDTD(GetParam().DTD)), GetParam().Declarations) << GetParam().DTD;
}

// In the long IGNORE row the nesting count goes 1 at the start, 2 at "<![INCLUDE[", 1 at "]]>", 2
// at the bare "<![", 1 at the next "]]>". The final "]]]>" is one stray "]" followed by the "]]>"
// that brings the count to 0, so only b is declared. The lone quote and the undeclared reference
// would fail if the ignored text were split into tokens. In the expected strings EMPTY shows as 45
// and ANY as 46.
const SectionCase SectionCases[] = {
    {"<![INCLUDE[<!ELEMENT a EMPTY>]]><!ELEMENT b ANY>", "ELEMENT a 45 ()17\nELEMENT b 46 ()17"},
    {"<![ IGNORE [<!ELEMENT a EMPTY>]]><!ELEMENT b ANY>", "ELEMENT b 46 ()17"},
    {"<![\ninclude\n[\n<!ELEMENT a EMPTY>\n]]>", "ELEMENT a 45 ()17"},
    // The keyword from a parameter-entity reference.
    {"<!ENTITY % draft 'INCLUDE'><![%draft;[<!ELEMENT a EMPTY>]]>",
     "ENTITY draft parameter internal 'INCLUDE'\nELEMENT a 45 ()17"},
    {"<!ENTITY % final 'IGNORE'><![ %final; [<!ELEMENT a EMPTY>]]>",
     "ENTITY final parameter internal 'IGNORE'"},
    // Nested sections; an ignored one reads nothing, not even a literal or a
    // reference, and counts only the sections inside it.
    {"<![INCLUDE[<![INCLUDE[<!ELEMENT a EMPTY>]]><![IGNORE[<!ELEMENT b EMPTY>]]><!ELEMENT c ANY>]]>",
     "ELEMENT a 45 ()17\nELEMENT c 46 ()17"},
    {"<![IGNORE[ ' %undeclared; <![INCLUDE[ <!ELEMENT a EMPTY> ]]> <![ ]]> &x; ]]]><!ELEMENT b ANY>",
     "ELEMENT b 46 ()17"},
    // Sections in a parameter entity's text.
    {"<!ENTITY % s '<![INCLUDE[<!ELEMENT a EMPTY>]]><![IGNORE[<!ELEMENT b EMPTY>]]>'>%s;",
     "ENTITY s parameter internal '<![INCLUDE[<!ELEMENT a EMPTY>]]><![IGNORE[<!ELEMENT b EMPTY>]]>'\n"
     "ELEMENT a 45 ()17"},
};

INSTANTIATE_TEST_SUITE_P(Table, ConditionalSectionTest, testing::ValuesIn(SectionCases));

struct SectionErrorCase {
  const char* DTD;
  const char* Message;
  int Line;
};

class ConditionalSectionErrorTest : public testing::TestWithParam<SectionErrorCase> {};

TEST_P(ConditionalSectionErrorTest, Raises) {
  const XMLParser::EXMLParserError error = ReadError(GetParam().DTD);
  EXPECT_EQ(error.Message, GetParam().Message) << GetParam().DTD;
  EXPECT_EQ(error.LineNumber, GetParam().Line) << GetParam().DTD;
}

const SectionErrorCase SectionErrorCases[] = {
    {"<![INCLUDE[<!ELEMENT a EMPTY>", "Unexpected end of file.", 1},
    {"<![IGNORE[\n<![INCLUDE[ ]]>\n", "Unexpected end of file.", 3},
    {"<![OPTIONAL[<!ELEMENT a EMPTY>]]>", "Illegal occurence of \"OPTIONAL\"", 1},
    {"<![INCLUDE <!ELEMENT a EMPTY>]]>", "Illegal occurence of \"<!ELEMENT\"", 1},
    {"<![INCLUDE[<!ELEMENT a EMPTY> stray ]]>", "Illegal occurence of \"stray\"", 1},
};

INSTANTIATE_TEST_SUITE_P(Table, ConditionalSectionErrorTest, testing::ValuesIn(SectionErrorCases));

TEST(ConditionalSectionTest, InternalSubsetRefusesThemWithTheirLine) {
  try {
    ParseDocument("\n<!ELEMENT r EMPTY>\n<![INCLUDE[<!ELEMENT a EMPTY>]]>");
    FAIL() << "no exception";
  } catch (const XMLParser::EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Conditional sections are not allowed in the internal subset.");
    EXPECT_EQ(e.LineNumber, 3);
  }
}

// An external parameter entity is external text, also when the internal
// subset refers to it: sections and references everywhere are read in it.
TEST(ConditionalSectionTest, ExternalParameterEntityOfTheInternalSubsetHoldsThem) {
  const std::string module = TestFile("module.ent");
  // The module needs on and off from the internal subset, which must declare them before it refers
  // to m. It declares type itself and uses it as an attribute type, a place where a reference
  // written directly in the internal subset is not expanded.
  WriteFile(module,
            "<?xml version='1.0' encoding='UTF-8'?>\n<!ENTITY % type 'CDATA'>\n"
            "<![%on;[<!ATTLIST r\n a %type; #IMPLIED>]]>\n<![%off;[<!ELEMENT x ANY>]]>\n");
  const auto document = ParseDocument(
      "<!ENTITY % on 'INCLUDE'><!ENTITY % off 'IGNORE'><!ENTITY % m SYSTEM '" + module + "'>%m;");
  // Order matters here: the three subset declarations come first, then what the module adds. The
  // text declaration leaves no trace, x is missing because %off; gives IGNORE, and a=58 shows that
  // %type; was read as CDATA.
  EXPECT_EQ(Describe(*document),
            "ENTITY on parameter internal 'INCLUDE'\nENTITY off parameter internal 'IGNORE'\n"
            "ENTITY m parameter external s='" +
                module + "' p=''\nENTITY type parameter internal 'CDATA'\nATTLIST r a=58,61,''");
}

struct TextDeclarationCase {
  // The content to write, not a file name.
  const char* File;
  const char* Value;  // nil: the file is refused
};

class TextDeclarationTest : public testing::TestWithParam<TextDeclarationCase> {};

// Read and checked, and no part of the replacement text, for parameter and
// general entities alike.
TEST_P(TextDeclarationTest, IsNoPartOfTheReplacementText) {
  const std::string file = TestFile("t.ent");
  WriteFile(file, GetParam().File);
  // The sign makes the same declaration once for a parameter entity, "<!ENTITY % t", and once for
  // a general one, "<!ENTITY t".
  for (const char* sign : {"% ", ""}) {
    const std::string subset = std::string("<!ENTITY ") + sign + "t SYSTEM '" + file + "'>";
    // The null case is split off first, so the comparison in the other branch gets real text.
    if (GetParam().Value == nullptr) {
      EXPECT_THROW(ParseDocument(subset), XMLParser::EXMLParserError) << GetParam().File;
    } else {
      // The lookup takes no kind of entity. It is unambiguous because each parsed subset declares
      // a single t.
      EXPECT_EQ(ParseDocument(subset)->getDocumentType()->GetEntityDecl("t")->Value, GetParam().Value)
          << GetParam().File;
    }
  }
}

// An encoding is required and a version is optional, so the row with a version alone is refused
// while the one with an encoding alone passes. "<?xml-stylesheet?>" has another target, which
// makes it ordinary text that stays in the value.
INSTANTIATE_TEST_SUITE_P(
    Table, TextDeclarationTest,
    testing::Values(TextDeclarationCase{"<?xml version='1.0' encoding='UTF-8'?>text", "text"},
                    TextDeclarationCase{"<?xml encoding=\"ISO-8859-1\" ?>text", "text"},
                    TextDeclarationCase{"<?xml-stylesheet?>text", "<?xml-stylesheet?>text"},
                    TextDeclarationCase{"<?xml version='1.0'?>text", nullptr},
                    TextDeclarationCase{"<?xml version='2.0' encoding='UTF-8'?>", nullptr},
                    TextDeclarationCase{"<?xml encoding='UTF-8'", nullptr}));

}  // namespace
