/*
 * Checks how raw values are normalized in text nodes, attributes, general entity values and
 * parameter entity text, which differ in their rules for white space, references and errors. A
 * Declared object sets up a document with a fixed set of entities, and its helpers push one raw
 * string through the library and return the value it became. Several tests run tables of raw and
 * expected strings through one helper; others compare error messages or dumps of the tree. Calls
 * on one Declared share its document, so text nodes gather under Root from call to call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "dtd/DocumentTypeBuilder.h"
#include "support/ExceptionMessage.h"
#include "support/TreeDump.h"

using namespace XMLParser;
using XMLParserTest::DocumentWithDTD;
using XMLParserTest::MessageOf;

namespace {

struct Case {
  std::string raw, normalized;
};

// Entities the cases below refer to.
struct Declared : DocumentWithDTD {
  TXMLElement* Root;

  Declared() {
    general("e", "[e]");
    // Refers to e, so expansion has to recurse: "&nested;" gives "<[e]>".
    general("nested", "<&e;>");
    general("empty", "");
    parameter("pe", "[pe]");
    external("ext");
    unparsed("pic");
    Root = Document->createElement("root");
    Document->setDocumentElement(Root);
  }

  // The node is put under Root before it is normalized, because markup in an entity value becomes
  // elements beside the text and needs a parent to go to.
  std::string text(const std::string& raw) {
    TXMLText* node = Document->createTextNode(raw);
    Root->Nodes->appendChild(node);
    node->Normalize();
    return node->Value;
  }

  // Makes no call to Normalize: the value already comes back expanded from createAttribute. The
  // attribute stays outside the tree, so no declared type applies to it.
  std::string attribute(const std::string& raw) {
    std::unique_ptr<TXMLAttr> attr(Document->createAttribute("a", raw));
    return attr->Value;
  }

  // Normalized as an attribute of root declared with that type.
  std::string declaredAttribute(std::uint8_t type, const std::string& raw) {
    // The definition is added once per Declared; later calls just change its type, so one test can
    // try several types on the same attribute.
    if (DTD->GetAttDef("root", "t") == nullptr) DTD->SetAttDef("root", new TAttDef("t", type, "", dkImplied));
    DTD->GetAttDef("root", "t")->AttType = type;
    TXMLAttr* attr = Root->getAttributeNode("t");
    // Created empty and filled afterwards, so that the raw value is normalized while the attribute
    // belongs to root and its declared type can be found.
    if (attr == nullptr) attr = Root->setAttributeNode(Document->createAttribute("t", ""));
    attr->Value = raw;
    attr->Normalize();
    return attr->Value;
  }

  // SetValue does the normalizing here, so the value is read straight back.
  std::string entityValue(const std::string& raw) {
    TGEntityDecl decl("v", Document.get());
    decl.SetValue(raw);
    return decl.Value;
  }

  std::string parameterText(const std::string& raw) {
    TPEntityReference ref("r", Document.get());
    ref.Value = raw;
    ref.Normalize();
    return ref.Value;
  }
};

}  // namespace

// A CR LF pair gives one blank, but LF CR is no pair and gives two. Entity names match whatever
// their case, and an undeclared reference stays as written. After a sign that begins no reference,
// reading goes on behind it: in "&a&e;" the first sign is kept and "&e;" still expands.
TEST(NormalizeText, WhiteSpaceAndReferences) {
  const Case cases[] = {
      {"a\r\nb", "a b"},
      {"a\n\rb", "a  b"},
      {"a\tb", "a b"},
      {"a  b", "a  b"},
      {"a\rb", "a b"},
      {"&e;", "[e]"},
      {"x&E;y", "x[e]y"},
      {"&none;", "&none;"},
      {"&#65;&#x41;", "AA"},
      {"&lt;&amp;", "<&"},
      {"&empty;|", "|"},
      {"%pe;", "%pe;"},
      {"a & b; c", "a & b; c"},
      {"&;", "&;"},
      // A sign that begins no reference stands for itself, whatever stops
      // the reading of the name or number; the ';' after it ends nothing.
      {"&e f;", "&e f;"},
      {"&# 65;", "&# 65;"},
      {"&a&e;", "&a[e]"},
      {"&1e;&E;", "&1e;[e]"},
      {"&e.x-1;", "&e.x-1;"},
  };
  Declared d;
  for (const Case& c : cases) EXPECT_EQ(d.text(c.raw), c.normalized) << c.raw;
}

TEST(NormalizeText, Errors) {
  Declared d;
  // No ';' follows the sign, so the value is refused; "a & b; c" in the test above has one and is
  // kept.
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.text("a & b"); }),
            "Illegal character in the text value '&&'.");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.text("&pic;"); }),
            "Reference to an unparsed entity is not allowed in the character data.");
  // Built by hand instead of through text(), since the node is needed after the throw: a failed
  // Normalize must leave the raw value in place.
  TXMLText* node = d.Document->createTextNode("keep &pic;");
  d.Root->Nodes->appendChild(node);
  EXPECT_THROW(node->Normalize(), EXMLParserError);
  EXPECT_EQ(node->Value, "keep &pic;");
}

// The element does not split the text: "x" and "y" join in one node, and b follows that node as
// its sibling.
TEST(NormalizeText, MarkupInAnEntityValueBecomesElementContent) {
  Declared d;
  d.general("elem", "<b/>");
  EXPECT_EQ(d.text("x&elem;y"), "xy");
  EXPECT_EQ(DumpTree(d.Root),
            "ELEMENT_NODE \"root\" \"\"\n"
            "  TEXT_NODE \"\" \"xy\"\n"
            "  ELEMENT_NODE \"b\" \"\"\n");
}

// Markup is recognised before references: a "<" that a reference in the
// replacement text stands for is character data. Markup in an entity that
// the replacement text refers to is still markup.
TEST(NormalizeText, ALessThanSignFromAReferenceInAnEntityValueIsText) {
  Declared d;
  d.general("lessThan", "&lt;foo>");
  d.general("code", "&#38;lt;b/>");  // the value reads "&lt;b/>"
  // Reached through outer below: "&outer;" gives "&elem;", that gives "<b/>", and the result is an
  // element. The text node itself stays in the tree with an empty value.
  d.general("elem", "<b/>");
  d.general("outer", "&elem;");
  EXPECT_EQ(d.text("[&lessThan;|&code;]"), "[<foo>|<b/>]");
  EXPECT_EQ(d.text("&outer;"), "");
  EXPECT_EQ(DumpTree(d.Root),
            "ELEMENT_NODE \"root\" \"\"\n"
            "  TEXT_NODE \"\" \"[<foo>|<b/>]\"\n"
            "  TEXT_NODE \"\" \"\"\n"
            "  ELEMENT_NODE \"b\" \"\"\n");
}

// This node has no parent to hold new elements, so the "<" of the replacement text stays a
// character.
TEST(NormalizeText, ATextWithoutAnElementKeepsMarkupAsText) {
  Declared d;
  TXMLText text("&nested;", d.Document.get());
  text.Normalize();
  EXPECT_EQ(text.Value, "<[e]>");
}

TEST(NormalizeNode, TheBaseRulesExpandAsTextDoes) {
  Declared d;
  TXMLNode node("n", 77, d.Document.get());
  node.Value = "a\r\n&nested;&none;";
  node.Normalize();
  EXPECT_EQ(node.Value, "a <[e]>&none;");
}

TEST(NormalizeAttribute, CDataAndTokenizedWhiteSpace) {
  Declared d;
  // Between a and b stand a blank, a tab, a CR LF pair and a blank. CDATA turns them into four
  // blanks and keeps the outer ones; a tokenized type then trims the ends and collapses the run to
  // one.
  const std::string raw = "  a \t\r\n b  ";
  EXPECT_EQ(d.attribute(raw), "  a    b  ");
  EXPECT_EQ(d.declaredAttribute(atCDATA, raw), "  a    b  ");
  EXPECT_EQ(d.declaredAttribute(atNMTOKENS, raw), "a b");
  // Spaces that references stand for are collapsed like the others.
  EXPECT_EQ(d.declaredAttribute(atID, "&e; &#32;x"), "[e] x");
  EXPECT_EQ(d.declaredAttribute(atNMTOKENS, "&#32;x&#32;&#32;y&#32;"), "x y");
}

// A "<" that comes from a reference is accepted, be it "&lt;" or the one inside nested, while a
// literal "<" is refused in the next test.
TEST(NormalizeAttribute, References) {
  const Case cases[] = {
      {"&lt;b&gt;", "<b>"},    {"&e;", "[e]"},      {"&nested;", "<[e]>"}, {"&none;", "&none;"},
      {"&#9;|&#10;", "\t|\n"}, {"a&empty;b", "ab"}, {"&pe;", "&pe;"},  // no general entity pe
  };
  Declared d;
  for (const Case& c : cases) EXPECT_EQ(d.attribute(c.raw), c.normalized) << c.raw;
}

TEST(NormalizeAttribute, Errors) {
  struct ErrorCase {
    std::string raw, message;
  };
  const ErrorCase cases[] = {
      {"a&b", "Illegal character in the attribute value '&&'."},
      {"a<b", "Illegal character in the attribute value '<'."},
      {"&pic;", "Reference to an unparsed entity is not allowed in the attribute value."},
      {"&ext;", "Reference to an external entity is not allowed in the attribute value."},
  };
  Declared d;
  for (const ErrorCase& c : cases) {
    try {
      d.attribute(c.raw);
      ADD_FAILURE() << c.raw;
    } catch (const EXMLParserError& e) {
      EXPECT_EQ(e.Message, c.message);
      EXPECT_EQ(e.LineNumber, 0);
      EXPECT_EQ(e.FileName, "");
    }
  }
}

TEST(NormalizeEntityValue, ParameterAndCharacterReferencesAreReplaced) {
  // General references stay for later, even "&lt;", while parameter and character references are
  // replaced at once. White space right after a literal blank adds nothing, so " \t" gives one
  // blank, but two tabs give two.
  const Case cases[] = {
      {"%pe;&e;", "[pe]&e;"}, {"&#65;%PE;", "A[pe]"}, {"&none;%none;", "&none;%none;"},
      {"&lt;", "&lt;"},       {"&ext;", "&ext;"},     {"%e;", "%e;"},
      {"a  b", "a b"},        {"a\t\tb", "a  b"},     {" \t", " "},
      {"a\r\nb", "a b"},      {"a \r\n", "a "},
  };
  Declared d;
  for (const Case& c : cases) EXPECT_EQ(d.entityValue(c.raw), c.normalized) << c.raw;
}

TEST(NormalizeEntityValue, Errors) {
  Declared d;
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.entityValue("%pe"); }),
            "Illegal character in the the entity value '&&' or '%'.");
  // General references are not replaced here, yet their declarations are looked up, so an unparsed
  // entity is refused at this point.
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.entityValue("&pic;"); }),
            "Reference to an unparsed entity is not allowed in the entity value.");
}

TEST(NormalizeParameterText, RetrievesAllButGeneralEntities) {
  // Differs from an entity value in two ways: "&lt;" becomes its character, and two blanks in a
  // row are both kept.
  const Case cases[] = {
      {"%pe;&e;&ext;", "[pe]&e;&ext;"},
      {"&lt;%none;", "<%none;"},
      {"a  b\r\n", "a  b "},
      {"&#x41;", "A"},
  };
  Declared d;
  for (const Case& c : cases) EXPECT_EQ(d.parameterText(c.raw), c.normalized) << c.raw;
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.parameterText("&pic;"); }),
            "Reference to an unparsed entity is not allowed in the entity value.");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.parameterText("&e"); }),
            "Illegal character in the the entity value '&&' or '%'.");
}

// Character references and predefined entities resolve to what their
// reference objects give, whatever form the digits take.
TEST(NormalizeReferences, OneCharacterReferencesResolveAsTheirReferenceObjects) {
  const std::string names[] = {"#65", "#x41", "#X41", "#321", "#00065", "#x1F600",
                               "amp", "AMP",  "Lt",   "apos", "quot",   "gt"};
  Declared d;
  // A reference that names no character fails alike both ways.
  for (const std::string bad : {"#0x41", "#$41", "#-191", "#+65", "#4294967361", "#x", "#", "#a", "#x1G"}) {
    // Several of these would pass for "A", code 65, if the digits were read loosely: 4294967361 is
    // 65 plus 2 to the 32nd, and -191 is 65 modulo 256. The others have a foreign prefix, a sign,
    // no digits or a wrong digit.
    const std::string message = "Character reference \"&" + bad + ";\" does not name an XML character.";
    EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.text("[&" + bad + ";]"); }), message);
    TCharReference ref(bad, d.Document.get());
    EXPECT_EQ(MessageOf<EXMLParserError>([&] { ref.Retrieve(); }), message);
  }
  for (const std::string& name : names) {
    std::unique_ptr<TCustomReference> ref;
    if (name[0] == '#') {
      ref = std::make_unique<TCharReference>(name, d.Document.get());
    } else {
      ref = std::make_unique<TGEntityReference>(name, d.Document.get());
    }
    // The expected text comes from the reference object and not from a table, so this holds the
    // two ways of resolving a name to each other. When Retrieve returns false, the reference must
    // stay as written.
    const std::string expected = ref->Retrieve() ? ref->Value : "&" + name + ";";
    EXPECT_EQ(d.text("[&" + name + ";]"), "[" + expected + "]") << name;
  }
}

// The declaration of lt wins over its predefined meaning, while amp, which has no declaration
// here, still gives its character.
TEST(NormalizeReferences, ADeclarationOfAPredefinedNameIsStillConsulted) {
  Declared d;
  d.unparsed("lt");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.text("&lt;"); }),
            "Reference to an unparsed entity is not allowed in the character data.");
  EXPECT_EQ(MessageOf<EXMLParserError>([&] { d.attribute("&lt;"); }),
            "Reference to an unparsed entity is not allowed in the attribute value.");
  EXPECT_EQ(d.text("&amp;"), "&");
}

// As XML 1.0 normalizes attribute values: literal white space becomes
// blanks, a character reference gives its character, also one that an
// entity's replacement text holds (declared as "&#38;#9;"); white space an
// entity's literal gave by reference ("&#9;") is literal in its
// replacement text, so a blank.
TEST(NormalizeReferences, WhiteSpaceCharacterReferencesGiveTheirCharacters) {
  Declared d;
  // The literal's "&#38;" is replaced on declaration, which leaves "&#9;" as the value; using the
  // entity then yields a real tab. In tab the value is already a tab character, so its use yields
  // a blank.
  d.general("tabRef", "&#38;#9;");
  d.general("tab", "&#9;");
  d.general("lines", "&#38;#13;&#38;#10;");
  EXPECT_EQ(d.attribute("a&#9;b&#xA;c&#13;d"), "a\tb\nc\rd");
  EXPECT_EQ(d.attribute("a\tb\r\nc"), "a b c");
  // The CR and LF of lines come from two references, so they are not joined into one blank as a
  // literal pair is.
  EXPECT_EQ(d.attribute("[&tabRef;|&tab;|&lines;]"), "[\t| |\r\n]");
  // Collapsing and trimming for tokenized types touch blanks alone: the outer blanks go and the
  // inner two become one, but the referenced tab and line feed stay at the ends.
  EXPECT_EQ(d.declaredAttribute(atNMTOKENS, " &#9;x  y&#10; "), "\tx y\n");
  EXPECT_EQ(d.text("a&#9;b&#xA;c"), "a\tb\nc");
}

// Runs of adjacent references, in values short and long (the short ones are
// written on the stack), expand in order wherever they stand.
TEST(NormalizeReferences, AdjacentReferencesExpandInOrderAtEveryLength) {
  Declared d;
  // Long enough to push the references far into the value. Three references in turn take 22
  // characters, so a count of 70 gives 509, one of 90 gives 660 and one of 2000 gives 14662,
  // before the surrounding text is added.
  const std::string filler(300, 'f');
  for (const int count : {1, 2, 70, 90, 2000}) {
    for (const std::string& around : {std::string(), std::string("ab"), filler}) {
      std::string raw = around;
      std::string expanded = around;
      std::string kept = around;
      for (int i = 0; i < count; ++i) {
        // The three kinds take turns: one that grows into "[e]", one that vanishes and one that
        // stays. With "ab" around it, a count of 2 reads "ab&e;&empty;ab" and expands to
        // "ab[e]ab".
        const std::string reference = i % 3 == 0 ? "&e;" : i % 3 == 1 ? "&empty;" : "&undeclared;";
        raw += reference;
        expanded += i % 3 == 0 ? "[e]" : i % 3 == 1 ? "" : "&undeclared;";
        kept += reference;
      }
      raw += around;
      expanded += around;
      kept += around;
      EXPECT_EQ(d.text(raw), expanded) << count;
      EXPECT_EQ(d.attribute(raw), expanded) << count;
      // Entity values and parameter text leave general references alone, so both must return the
      // raw string unchanged.
      EXPECT_EQ(d.entityValue(raw), kept) << count;
      EXPECT_EQ(d.parameterText(raw), kept) << count;
    }
  }
}
