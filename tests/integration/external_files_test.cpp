// Only regular files are read as DTDs and entities, never more than the
// expansion limit allows, and none at all when the parser does not resolve
// externals.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ParseText.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::TestDir;
using XMLParserTest::TestFile;
using XMLParserTest::WriteFile;

namespace {

// A parse of text with a parser that records the names OnFileNotFound gets.
struct RecordedParse {
  TXMLParser Parser{nullptr};
  std::unique_ptr<TXMLDocument> Document;
  std::vector<std::string> Missing;

  explicit RecordedParse(bool resolveExternals = true) {
    Parser.ResolveExternals = resolveExternals;
    Parser.OnFileNotFound = [this](TObject*, const std::string& name) { Missing.push_back(name); };
  }

  void parse(const std::string& text) { Document = XMLParserTest::ParseOwned(Parser, text); }

  std::string entityValue(const std::string& name) const {
    return Document->getDocumentType()->GetEntityDecl(name)->Value;
  }
};

// Literals naming each file as an external DTD, parameter entity and
// general entity.
std::string namingAllThree(const std::string& file) {
  return "<!DOCTYPE r SYSTEM \"" + file + "\" [<!ENTITY % p SYSTEM \"" + file + "\"><!ENTITY g SYSTEM \"" +
         file + "\">]><r/>";
}

std::string makeFifo() {
  const std::string path = TestFile("fifo");
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
  return path;
}

std::string makeSocket() {
  const std::string path = TestFile("socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  return path;
}

}  // namespace

// A device would exhaust memory and a FIFO without writer would block the
// parse for ever: each counts as a file that does not exist.
TEST(ExternalFiles, OnlyRegularFilesAreRead) {
  const std::vector<std::string> files = {"/dev/zero", makeFifo(), TestDir(), makeSocket()};
  for (const std::string& file : files) {
    RecordedParse run;
    run.parse(namingAllThree(file));
    EXPECT_EQ(run.Missing, std::vector<std::string>(3, file)) << file;
    EXPECT_EQ(run.entityValue("g"), "") << file;
    EXPECT_EQ(run.entityValue("p"), "") << file;
  }
}

TEST(ExternalFiles, AFileLargerThanTheExpansionLimitIsRefused) {
  const std::string big = TestFile("big.ent");
  WriteFile(big, std::string((8u << 20) + 1, 'x'));
  RecordedParse run;
  try {
    run.parse("<!DOCTYPE r [<!ENTITY big SYSTEM \"" + big + "\">]><r/>");
    ADD_FAILURE() << "the file was read";
  } catch (const EXMLParserError& e) {
    EXPECT_EQ(e.Message, "Entity expansion exceeds the limit of 8388608 bytes (expanding entity \"big\").");
  }
  RecordedParse dtd;
  EXPECT_THROW(dtd.parse("<!DOCTYPE r SYSTEM \"" + big + "\"><r/>"), EXMLParserError);
  WriteFile(big, std::string(8u << 20, 'x'));
  RecordedParse fits;
  fits.parse("<!DOCTYPE r [<!ENTITY big SYSTEM \"" + big + "\">]><r/>");
  EXPECT_EQ(fits.entityValue("big").size(), 8u << 20);
}

// An entity's text is charged once where it is used: as text, and as
// content parsed into elements. The file itself is only checked against the
// limit, so one just below it is used as well.
TEST(ExternalFiles, AnExternalEntityIsChargedOnceAgainstTheLimit) {
  const std::string text = TestFile("text.ent");
  const std::string markup = TestFile("markup.ent");
  WriteFile(text, std::string(7u << 20, 't'));
  WriteFile(markup, "<m>" + std::string(7u << 20, 'm') + "</m>");
  RecordedParse asText;
  asText.parse("<!DOCTYPE r [<!ENTITY e SYSTEM \"" + text + "\">]><r>&e;</r>");
  EXPECT_EQ(asText.Document->getDocumentElement()->getFirstCharData()->Value.size(), 7u << 20);
  RecordedParse asContent;
  asContent.parse("<!DOCTYPE r [<!ENTITY e SYSTEM \"" + markup + "\">]><r>&e;</r>");
  const TXMLElement* content = asContent.Document->getDocumentElement()->getFirstChild();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->getFirstCharData()->Value.size(), 7u << 20);
  // Used twice, the text is charged twice.
  RecordedParse twice;
  EXPECT_THROW(twice.parse("<!DOCTYPE r [<!ENTITY e SYSTEM \"" + text + "\">]><r>&e;&e;</r>"),
               EXMLParserError);
}

TEST(ExternalFiles, WithoutResolvingExternalsNoFileIsOpenedNorReported) {
  const std::string dtd = TestFile("d.dtd");
  const std::string entity = TestFile("e.ent");
  WriteFile(dtd, "<!ELEMENT r ANY><!ENTITY fromDtd 'x'>");
  WriteFile(entity, "entity text");
  const std::string text = "<!DOCTYPE r SYSTEM \"" + dtd + "\" [<!ENTITY % p SYSTEM \"" + entity +
                           "\"><!ENTITY g SYSTEM \"" + entity + "\">]><r/>";
  RecordedParse resolving;
  resolving.parse(text);
  EXPECT_EQ(resolving.entityValue("g"), "entity text");
  EXPECT_NE(resolving.Document->getDocumentType()->GetEntityDecl("fromDtd"), nullptr);

  RecordedParse closed(false);
  closed.parse(text);
  EXPECT_EQ(closed.entityValue("g"), "");
  EXPECT_EQ(closed.entityValue("p"), "");
  EXPECT_EQ(closed.Document->getDocumentType()->GetEntityDecl("fromDtd"), nullptr);
  EXPECT_TRUE(closed.Missing.empty());
  // Validation finds the DTD unread, as a missing one.
  TXMLDocument* document = closed.Document.get();
  EXPECT_FALSE(closed.Parser.Validate(document));
  TStringList messages;
  closed.Parser.Errors->CreateMessagesList(&messages);
  EXPECT_NE(messages.Text().find("[DTD]: Can't retrieve DTD from external ID."), std::string::npos);
}
