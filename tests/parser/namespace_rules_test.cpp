// TXMLParser::Namespaces: each rule of Namespaces in XML 1.0 raises with
// its own message, and documents that keep the rules read as without it.
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ParseText.h"
#include "support/TreeDump.h"

using namespace XMLParser;

namespace {

// "line: message" of the failure, or the tree.
std::string Read(const std::string& text, bool namespaces = true) {
  TXMLParser parser(nullptr);
  // Must be set before Parse; with false the same text is read by XML 1.0 alone.
  parser.Namespaces = namespaces;
  TStringStream stream(text);
  TXMLDocument* document = nullptr;
  std::string result;
  try {
    parser.Parse(&stream, document);
    result = DumpTree(document);
  } catch (const EXMLParserError& error) {
    result = std::to_string(error.LineNumber) + ": " + error.Message;
  }
  // A parse that throws may still have made a document, so the delete stands after the catch and
  // covers both outcomes; deleting null does nothing.
  delete document;
  return result;
}

// An empty Error marks a document that keeps the rules: its tree is then compared with the one
// read without the option.
struct Fault {
  const char* Document;
  const char* Error;
};

// Each message starts with the line of the fault, so "<r>\n<c y:a='1'/></r>" expects 2. The one
// entry with an empty Error has a comment after the root element, read once the scope of y has
// closed.
const std::vector<Fault> Faults = {
    {"<x:r xmlns:x='urn:a'><y:c/></x:r>", "1: Namespace prefix \"y\" is not declared."},
    {"<r>\n<c y:a='1'/></r>", "2: Namespace prefix \"y\" is not declared."},
    {"<r xmlns:y='urn:y'/>\n<!-- the scope ends with its element -->", ""},
    {"<r><s xmlns:y='urn:y'/><y:t/></r>", "1: Namespace prefix \"y\" is not declared."},
    {"<a:b:c xmlns:a='urn:a'/>", "1: The name \"a:b:c\" is not a qualified name."},
    {"<r :a='1'/>", "1: The name \":a\" is not a qualified name."},
    {"<r a:='1' xmlns:a='urn:a'/>", "1: The name \"a:\" is not a qualified name."},
    {"<a:1 xmlns:a='urn:a'/>", "1: The name \"a:1\" is not a qualified name."},
    {"<xmlns:r/>", "1: Element \"xmlns:r\" has the prefix \"xmlns\"."},
    {"<r xmlns:xmlns='urn:a'/>", "1: The prefix \"xmlns\" must not be declared."},
    {"<r xmlns:xml='urn:a'/>",
     "1: The prefix \"xml\" must be bound to \"http://www.w3.org/XML/1998/namespace\"."},
    {"<r xmlns:x='http://www.w3.org/XML/1998/namespace'/>",
     "1: Only the prefix \"xml\" may be bound to \"http://www.w3.org/XML/1998/namespace\"."},
    {"<r xmlns='http://www.w3.org/XML/1998/namespace'/>",
     "1: Only the prefix \"xml\" may be bound to \"http://www.w3.org/XML/1998/namespace\"."},
    {"<r xmlns:x='http://www.w3.org/2000/xmlns/'/>",
     "1: No prefix may be bound to \"http://www.w3.org/2000/xmlns/\"."},
    {"<r xmlns='http://www.w3.org/2000/xmlns/'/>",
     "1: No prefix may be bound to \"http://www.w3.org/2000/xmlns/\"."},
    {"<r xmlns:x=''/>", "1: Namespace prefix \"x\" must not be declared empty."},
    {"<r xmlns:a='urn:1' xmlns:b='urn:1'>\n<c a:x='1' b:x='2'/></r>",
     "2: Attributes \"a:x\" and \"b:x\" have the same local name and namespace."},
    {"<!DOCTYPE r [<!ENTITY a:b 'x'>]><r/>", "1: The entity name \"a:b\" holds a colon."},
    {"<!DOCTYPE r [<!NOTATION n:b SYSTEM 'x'>]><r/>", "1: The notation name \"n:b\" holds a colon."},
    {"<r><?p:i data?></r>", "1: The processing instruction name \"p:i\" holds a colon."},
    {"<!DOCTYPE r [<?p:i data?>]><r/>", "1: The processing instruction name \"p:i\" holds a colon."},
};

}  // namespace

TEST(NamespaceRules, EachFaultRaisesNamingItsRule) {
  for (const Fault& fault : Faults) {
    const std::string result = Read(fault.Document);
    if (*fault.Error == '\0') {
      EXPECT_EQ(result, Read(fault.Document, false)) << fault.Document;
    } else {
      EXPECT_EQ(result, fault.Error) << fault.Document;
      // A failure reads as "line: message", so finding no ": " shows that the text parsed. This
      // relies on the dumps of these documents not containing a colon followed by a space, which
      // holds for names such as "a:b:c".
      EXPECT_EQ(Read(fault.Document, false).find(": "), std::string::npos)
          << "read without the option: " << fault.Document;
    }
  }
}

TEST(NamespaceRules, WellFormedNamespacesReadAsWithoutTheOption) {
  // The first entry undeclares the default namespace with xmlns='', which is allowed although an
  // empty xmlns:x is a fault. The second binds x again on the inner element, and the third
  // declares xml with the one name it may have.
  const std::vector<const char*> documents = {
      "<r xmlns='urn:d'><c xmlns=''/></r>",
      "<x:r xmlns:x='urn:a' x:a='1' a='2'><x:c xmlns:x='urn:b'/></x:r>",
      "<r xml:lang='en' xmlns:xml='http://www.w3.org/XML/1998/namespace'/>",
      // Unprefixed attributes are in no namespace: a and x:a differ.
      "<r xmlns:x='urn:a' a='1' x:a='2'/>",
      // Many prefixed attributes, told apart by sorting.
      "<r xmlns:a='urn:a' a:a1='' a:a2='' a:a3='' a:a4='' a:a5='' a:a6='' a:a7='' a:a8='' a:a9='' a:a10=''/>",
  };
  for (const char* document : documents) {
    const std::string result = Read(document);
    // rfind from position 0 tests for a prefix. Without this check, two reads failing with the
    // same message would pass the comparison below.
    EXPECT_EQ(result.rfind("DOCUMENT_NODE", 0), 0u) << document << "\n" << result;
    EXPECT_EQ(result, Read(document, false));
  }
}

TEST(NamespaceRules, RepeatsAmongManyAttributesAreFound) {
  std::string document = "<r xmlns:a='urn:1' xmlns:b='urn:1'";
  // Gives a:x0 to a:x11, all distinct. Only b:x7 then clashes, with a:x7, because both prefixes
  // are bound to urn:1; as plain names the two differ. The message must still name them in
  // document order.
  for (int i = 0; i < 12; ++i) document += " a:x" + std::to_string(i) + "=''";
  document += " b:x7=''/>";
  EXPECT_EQ(Read(document), "1: Attributes \"a:x7\" and \"b:x7\" have the same local name and namespace.");
}

TEST(NamespaceRules, TheDTDsXmlnsDefaultsDeclare) {
  // The start tag of r has no xmlns:p itself. The fixed default supplies it, and it must be in
  // force before the child p:c is checked.
  const char* const fixed =
      "<!DOCTYPE r [<!ATTLIST r xmlns:p CDATA #FIXED 'urn:p'>]>"
      "<r><p:c/></r>";
  EXPECT_EQ(Read(fixed).rfind("DOCUMENT_NODE", 0), 0u) << Read(fixed);
  // #IMPLIED declares the attribute but gives no value, so no prefix is bound.
  EXPECT_EQ(Read("<!DOCTYPE r [<!ATTLIST r xmlns:p CDATA #IMPLIED>]><r><p:c/></r>"),
            "1: Namespace prefix \"p\" is not declared.");
  // A defaulted declaration obeys the same rules as a written one, here the ban on empty prefixes.
  EXPECT_EQ(Read("<!DOCTYPE r [<!ATTLIST r xmlns:p CDATA #FIXED ''>]><r/>"),
            "1: Namespace prefix \"p\" must not be declared empty.");
}

TEST(NamespaceRules, EntityContentIsCheckedWhereItsReferenceStands) {
  // The replacement text's prefix is declared around the reference.
  const std::string result = Read("<!DOCTYPE r [<!ENTITY e '<p:c/>'>]><r xmlns:p='urn:p'>&e;</r>");
  EXPECT_EQ(result.rfind("DOCUMENT_NODE", 0), 0u) << result;
  EXPECT_EQ(Read("<!DOCTYPE r [<!ENTITY e '<p:c/>'>]>\n<r>\n<s xmlns:p='urn:p'/>&e;</r>"),
            "3: Namespace prefix \"p\" is not declared.");
  // The attributes clash only through the bindings on r, outside the entity, so the comparison has
  // to use the scope around the reference.
  EXPECT_EQ(Read("<!DOCTYPE r [<!ENTITY e '<c a:x=\"1\" b:x=\"2\"/>'>]>"
                 "<r xmlns:a='urn:1' xmlns:b='urn:1'>&e;</r>"),
            "1: Attributes \"a:x\" and \"b:x\" have the same local name and namespace.");
}

TEST(NamespaceRules, ValidationFindsColonsInValuesThatNameThings) {
  // The ref value matches the id of the inner r, so the document is valid without the option. The
  // note attribute is CDATA and names nothing, so its colon must never be reported.
  const std::string text =
      "<!DOCTYPE r [<!ELEMENT r (r*)><!ATTLIST r id ID #IMPLIED ref IDREF #IMPLIED note CDATA #IMPLIED>]>"
      "<r ref='a:b' note='c:d'><r id='a:b'/></r>";
  TXMLParser parser(nullptr);
  parser.ValidateDocument = true;
  EXPECT_TRUE(XMLParserTest::ParseOwned(parser, text) != nullptr);
  EXPECT_EQ(parser.Errors->Count(), 0);  // XML 1.0 alone allows the colons
  // The same parser is used again, so the two messages below come from the second parse alone.
  parser.Namespaces = true;
  XMLParserTest::ParseOwned(parser, text);
  TStringList messages;
  parser.Errors->CreateMessagesList(&messages);
  // ASSERT, not EXPECT, because the lines below index the list. The outer element's ref is
  // reported before the inner element's id.
  ASSERT_EQ(messages.Count(), 2);
  EXPECT_EQ(
      messages[0],
      "[Element: \"r\" Attribute: \"ref\" Value: \"a:b\"]: A value that names an ID, an entity or a notation "
      "holds a colon.");
  EXPECT_EQ(messages[1].rfind("[Element: \"r\" Attribute: \"id\" Value: \"a:b\"]: A value", 0), 0u);
}
