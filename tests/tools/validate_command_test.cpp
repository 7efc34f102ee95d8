/*
 * Runs the tool's validate command on small documents and compares the exit status and the text on
 * standard error. Findings print as file, node and message and give status 1, warnings leave the
 * status at 0, and a file that cannot be read gives 2. Documents, DTDs and entity files are
 * written into the test directory first, so a changed message or a changed order of messages shows
 * up as a failed comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestFiles.h"
#include "tools/ToolRun.h"

#ifdef XMLPARSER_CLI_PATH

using XMLParserTest::RunTool;
using XMLParserTest::TestDir;
using XMLParserTest::TRun;
using XMLParserTest::WriteFile;

namespace {

// Shared prolog: r takes any number of i, and i needs an id and may point to another with ref. A
// test appends its own document element.
const std::string Declarations =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE r [\n"
    "<!ELEMENT r (i*)>\n"
    "<!ELEMENT i EMPTY>\n"
    "<!ATTLIST i id ID #REQUIRED ref IDREF #IMPLIED>\n"
    "]>\n";

}  // namespace

TEST(ValidateCommandTest, ReportsEachFindingAsFileNodeMessage) {
  const std::string dir = TestDir();
  WriteFile(dir + "/ok.xml", Declarations + "<r><i id=\"a\"/><i id=\"b\" ref=\"a\"/></r>\n");
  // Breaks several rules at once: a repeated ID, a third i with no id and a ref to nothing, and an
  // undeclared u that also spoils the content of r.
  WriteFile(dir + "/bad.xml", Declarations + "<r><i id=\"a\"/><i id=\"a\"/><i ref=\"z\"/><u/></r>\n");
  EXPECT_EQ((TRun{0, "", ""}), RunTool("validate ok.xml", dir));
  // The order is part of the check: r comes first, then its children in document order. Both
  // holders of the ID a are reported, not just the second, which is why the same message appears
  // twice.
  const std::string findings =
      "bad.xml: r: [Element \"r\"]: Content of the element does not match its declaration.\n"
      "bad.xml: id: [Element: \"i\" Attribute: \"id\" Value: \"a\"]: Attribute's value of type ID appears "
      "more "
      "than once.\n"
      "bad.xml: id: [Element: \"i\" Attribute: \"id\" Value: \"a\"]: Attribute's value of type ID appears "
      "more "
      "than once.\n"
      "bad.xml: i: [Element: \"i\" Attribute: \"id\"]: Element does not contain #REQUIRED attribute.\n"
      "bad.xml: ref: [Element: \"i\" Attribute: \"ref\" Value: \"z\"]: The value of an IDREF Attribute "
      "matches "
      "the value of a nonexisting ID attribute.\n"
      "bad.xml: u: [Element \"u\"]: Element is not declared.\n";
  // The valid file adds no line of its own, and its success does not hide the failure of the
  // other.
  EXPECT_EQ((TRun{1, "", findings}), RunTool("validate ok.xml bad.xml", dir));
}

// A reference to an entity declared nowhere: text for check, an error for
// check --standard, a finding for validate; an entity file that is missing
// is warned about by validate.
TEST(ValidateCommandTest, UndeclaredAndMissingEntitiesAreReported) {
  const std::string dir = TestDir();
  WriteFile(dir + "/u.xml", "<!DOCTYPE r [<!ELEMENT r ANY>]>\n<r>&x;</r>\n");
  WriteFile(dir + "/m.xml",
            "<!DOCTYPE r [<!ELEMENT r ANY><!ENTITY x SYSTEM \"missing.ent\">]>\n<r>&x;</r>\n");
  EXPECT_EQ((TRun{0, "", ""}), RunTool("check u.xml", dir));
  EXPECT_EQ((TRun{1, "", "u.xml:2: Entity \"x\" is not declared.\n"}),
            RunTool("check --standard u.xml", dir));
  // The node field is empty here; the element that holds the reference is named in the brackets
  // instead.
  EXPECT_EQ((TRun{1, "", "u.xml: : [Element \"r\"]: Entity \"x\" is not declared.\n"}),
            RunTool("validate u.xml", dir));
  // The entity is declared, so the missing file behind it brings a warning and the status stays 0.
  EXPECT_EQ((TRun{0, "", "m.xml: warning: cannot find \"missing.ent\"\n"}), RunTool("validate m.xml", dir));
}

// A modular DTD switched from the internal subset, a tokenized value with
// blanks, and a processing instruction in element content are valid; the
// same DTD switched the other way is not.
TEST(ValidateCommandTest, DTDsAsWrittenAndValuesAsParsed) {
  const std::string dir = TestDir();
  // By default draft is IGNORE and final is INCLUDE, so r is declared as (i*). The second section
  // has blanks around its keyword reference, which must be accepted as well.
  WriteFile(dir + "/modular.dtd",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!ENTITY % draft \"IGNORE\">\n<!ENTITY % final \"INCLUDE\">\n"
            "<![%draft;[<!ELEMENT r (note, i*)>]]>\n<![ %final; [<!ELEMENT r (i*)>]]>\n"
            "<!ELEMENT note (#PCDATA)>\n<!ELEMENT i EMPTY>\n<!ATTLIST i a NMTOKENS #IMPLIED>\n");
  // Neither processing instruction counts as a child, so r holds a single i. The blanks around and
  // between x and y must not spoil the NMTOKENS value.
  const std::string body = "<r><?keep this?><i a=\" x  y \"/><?pi?></r>\n";
  WriteFile(dir + "/final.xml", "<!DOCTYPE r SYSTEM \"modular.dtd\">\n" + body);
  // The internal subset is read before modular.dtd, and the first declaration of an entity is the
  // one that counts. This makes r (note, i*), and the body has no note.
  WriteFile(
      dir + "/draft.xml",
      "<!DOCTYPE r SYSTEM \"modular.dtd\" [<!ENTITY % draft \"INCLUDE\"><!ENTITY % final \"IGNORE\">]>\n" +
          body);
  EXPECT_EQ((TRun{0, "", ""}), RunTool("validate final.xml", dir));
  EXPECT_EQ((TRun{1, "",
                  "draft.xml: r: [Element \"r\"]: Content of the element does not match its declaration.\n"}),
            RunTool("validate draft.xml", dir));
}

// The document node has no name: its findings show an empty NODE.
TEST(ValidateCommandTest, DocumentFindingsNameNoNode) {
  const std::string dir = TestDir();
  std::filesystem::create_directory(dir + "/sub");
  WriteFile(dir + "/sub/plain.xml", "<?xml version=\"1.0\"?><a/>");
  // The file is printed with the directory given on the command line.
  EXPECT_EQ((TRun{1, "", "sub/plain.xml: : [XML]: Document type declaration not found.\n"}),
            RunTool("validate sub/plain.xml", dir));
}

TEST(ValidateCommandTest, ParseErrorsPrintAsForCheckAndTheWorstStatusWins) {
  const std::string dir = TestDir();
  WriteFile(dir + "/tags.xml", "<a>\n</b>");
  // An empty r is valid because (i*) allows no children.
  WriteFile(dir + "/ok.xml", Declarations + "<r/>\n");
  const std::string tagsError = "tags.xml:2: Start-tag name does not match end-tag name\n";
  EXPECT_EQ((TRun{1, "", tagsError}), RunTool("validate ok.xml tags.xml", dir));
  // The unreadable file raises the status from 1 to 2, and the valid file after it does not lower
  // it again.
  EXPECT_EQ((TRun{2, "", tagsError + "xmlparser: cannot read missing.xml: No such file or directory\n"}),
            RunTool("validate tags.xml missing.xml ok.xml", dir));
}

// Warnings come as the parser meets the missing files, before the findings;
// a warning alone does not make a document invalid.
TEST(ValidateCommandTest, WarnsAboutMissingFilesBeforeTheFindings) {
  const std::string dir = TestDir();
  std::filesystem::create_directory(dir + "/sub");
  WriteFile(dir + "/sub/dtd.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"missing.dtd\">\n<a/>\n");
  // Nothing refers to the entity e, so the declaration alone is enough to bring the warning.
  WriteFile(dir + "/sub/entity.xml",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n<!ELEMENT a EMPTY>\n<!ENTITY e SYSTEM "
            "\"gone.ent\">\n]>\n<a/>\n");
  // One missing DTD gives three lines: the warning, the finding that the DTD could not be
  // retrieved, and the finding that a is not declared, since its declaration could only have come
  // from there.
  EXPECT_EQ((TRun{1, "",
                  "sub/dtd.xml: warning: cannot find \"missing.dtd\"\n"
                  "sub/dtd.xml: a: [DTD]: Can't retrieve DTD from external ID.\n"
                  "sub/dtd.xml: a: [Element \"a\"]: Element is not declared.\n"}),
            RunTool("validate sub/dtd.xml", dir));
  // The element a is declared in the internal subset, so the warning stands alone and the status
  // is 0.
  EXPECT_EQ((TRun{0, "", "sub/entity.xml: warning: cannot find \"gone.ent\"\n"}),
            RunTool("validate sub/entity.xml", dir));
}

#endif
