// Text as the world writes it: UTF-8 (and Latin-1) names in documents,
// declarations and validation, name tokens that begin with '-' or '.', and
// character references encoded for the document's declared encoding.

#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>

#include "integration/DocumentIO.h"

using namespace XMLParser;
using namespace IntegrationTest;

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
