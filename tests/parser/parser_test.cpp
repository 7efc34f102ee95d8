#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/TestFiles.h"
#include "support/TreeDump.h"

using namespace XMLParser;

namespace {

struct TParsed {
  std::unique_ptr<TXMLDocument> Document;
  std::string Error;  // "line: message" of a failure, empty on success
};

TParsed ParseText(const std::string& text, bool standard = false, char mode = 'd') {
  TXMLParser parser(nullptr);
  parser.StandardXML = standard;
  parser.SetParserMode(mode);
  TStringStream stream(text);
  TXMLDocument* document = nullptr;
  TParsed parsed;
  try {
    parser.Parse(&stream, document);
  } catch (const EXMLParserError& error) {
    parsed.Error = std::to_string(error.LineNumber) + ": " + error.Message;
  } catch (...) {
    delete document;  // the document a failed parse made stays the caller's
    throw;
  }
  parsed.Document.reset(document);
  return parsed;
}

std::string Tree(const std::string& text, bool standard = false, char mode = 'd') {
  const TParsed parsed = ParseText(text, standard, mode);
  return parsed.Error.empty() ? DumpTree(parsed.Document.get()) : parsed.Error;
}

const char* const VersionLine = "  ATTRIBUTE_NODE \"version\" \"1.0\"\n";

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

}  // namespace

TEST(ParserTest, BuildsTheTreeOfADocument) {
  EXPECT_EQ(
      std::string("DOCUMENT_NODE \"\" \"\"\n  ATTRIBUTE_NODE \"version\" \"1.0\"\n"
                  "  ATTRIBUTE_NODE \"encoding\" \"UTF-8\"\n  COMMENT_NODE \"\" \"before \"\n"
                  "  ELEMENT_NODE \"a\" \"\"\n    ATTRIBUTE_NODE \"x\" \"1\"\n"
                  "    TEXT_NODE \"\" \"text \"\n    ELEMENT_NODE \"b\" \"\"\n"
                  "    CDATA_SECTION_NODE \"\" \" x<y \"\n    PROCESSING_INSTRUCTION_NODE \"pi\" \"data\"\n"
                  "  PROCESSING_INSTRUCTION_NODE \"after\" \"\"\n"),
      Tree("<?xml version=\"1.0\" encoding='UTF-8'?>\n<!-- before -->\n"
           "<a x=\"1\">\n  text <b/>\n  <![CDATA[ x<y ]]><?pi 'data'?></a><?after?> \n"));
}

// A document in memory parses from a stream over it as from a copy, also
// where the input is longer than the parser's blocks.
TEST(ParserTest, ParsesFromAStreamOverTheCallersBytes) {
  std::string text = "<?xml version=\"1.0\"?>\n<a>";
  for (int i = 0; i < 20000; ++i) text += "<b n=\"" + std::to_string(i) + "\">x &amp; y</b>\n";
  text += "</a>\n";
  TXMLParser parser(nullptr);
  TPointerStream stream(text);
  TXMLDocument* document = nullptr;
  parser.Parse(&stream, document);
  std::unique_ptr<TXMLDocument> parsed(document);
  EXPECT_EQ(DumpTree(parsed.get()), DumpTree(ParseText(text).Document.get()));
}

TEST(ParserTest, EdgeCasesOfTheGrammar) {
  const std::string head = std::string("DOCUMENT_NODE \"\" \"\"\n") + VersionLine;
  // No XML declaration; tag names that differ in case match.
  EXPECT_EQ(head + "  ELEMENT_NODE \"a\" \"\"\n", Tree("<a></A>"));
  // Without StandardXML: any declaration attributes, nameless end tags.
  EXPECT_EQ(
      head + "  ATTRIBUTE_NODE \"other\" \"x\"\n  ELEMENT_NODE \"a\" \"\"\n    ELEMENT_NODE \"b\" \"\"\n",
      Tree("<?xml version='1.0' other='x'?><a><b></></>"));
  EXPECT_EQ("1: Illegal occurence of \">\"", Tree("<a></>", true));
  EXPECT_EQ("1: Standalone declaration: incorrect attribute value",
            Tree("<?xml version='1.0' standalone='maybe'?><a/>", true));
  // White space between tags gives no text.
  EXPECT_EQ(head + "  ELEMENT_NODE \"a\" \"\"\n    ELEMENT_NODE \"b\" \"\"\n", Tree("<a>\n  <b/>\n</a>"));
  // An internal subset is handed to the DTD parser and given back; a "]"
  // inside a literal or comment does not end it.
  EXPECT_EQ(head + "  COMMENT_NODE \"\" \"]\"\n  DOCUMENT_TYPE_NODE \"a\" \"\"\n  ELEMENT_NODE \"a\" \"\"\n",
            Tree("<!--]--><!DOCTYPE a [\n<!ENTITY x \"]\">\n<!-- ] -->\n]>\n<a/>"));
}

// An end tag names its element: a name of any length matches only itself,
// not one that differs in any character, nor a longer or shorter one.
TEST(ParserTest, EndTagsMatchTheirStartTagsWhateverTheNamesLength) {
  const std::string mismatch = "1: Start-tag name does not match end-tag name";
  for (std::size_t length = 1; length <= 20; ++length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += static_cast<char>('a' + i);
    const std::string element = "<" + name + ">t</";
    EXPECT_EQ("", ParseText(element + name + ">", true).Error) << name;
    EXPECT_EQ(mismatch, ParseText(element + name + "x>", true).Error) << name;
    if (length > 1) {
      EXPECT_EQ(mismatch, ParseText(element + name.substr(0, length - 1) + ">", true).Error) << name;
    }
    for (std::size_t i = 0; i < length; ++i) {
      std::string other = name;
      other[i] = 'z';
      EXPECT_EQ(mismatch, ParseText(element + other + ">", true).Error) << other;
    }
  }
}

TEST(ParserTest, EntityModeParsesContentIntoARootElement) {
  EXPECT_EQ(std::string("DOCUMENT_NODE \"\" \"\"\n") + VersionLine + "  ATTRIBUTE_NODE \"encoding\" \"x\"\n" +
                "  ELEMENT_NODE \"_root\" \"\"\n    TEXT_NODE \"\" \"some text\"\n",
            Tree("<?xml encoding='x'?>some text", false, 'e'));
  EXPECT_EQ("1: Encoding declaration required", Tree("<?xml version='1.0'?>x", false, 'e'));
}

TEST(ParserTest, ReportsErrorsWithTheirLines) {
  struct TCase {
    const char* Input;
    const char* Error;
  };
  const TCase cases[] = {
      {"<?xml encoding='x'?><a/>", "1: XML declaration: version declaration required"},
      {"<?xml version=' '?><a/>", "1: Version declaration: version number required"},
      {"<?xml version='2.0'?><a/>", "1: Version declaration: version \"2.0\" is not supported."},
      {"<a>\n<b>\n</c></a>", "3: Start-tag name does not match end-tag name"},
      {"<a x=1/>", "1: Attribute value required or incorrect"},
      {"<a x='1' y>", "1: Illegal occurence of \">\""},
      {"<a\n\n", "3: Unexpected end of file."},
      {"<a>\ntext\n", "3: Unexpected end of file."},
      {"<a x='\n\n", "3: Unexpected end of file."},
      {"<a><!-- \n open", "2: Comment does not have a matching end-tag."},
      {"<a><![CDATA[\n\n", "3: CDSection does not have a matching end-tag."},
      {"<a><?pi one\ntwo", "2: Unexpected end of file."},
      // Only comments, processing instructions and white space follow the
      // document element.
      {"<a/>\n<b/>", "2: Illegal occurence of \"<\""},
      {"<a/>junk", "1: Illegal occurence of \"junk\""},
      {"<a/><!-- c --><![CDATA[x]]>", "1: Illegal occurence of \"<![CDATA[\""},
      {"<a/><?pi?><!DOCTYPE a>", "1: Illegal occurence of \"<!DOCTYPE\""},
      {"<!DOCTYPE a [\n<!ENTITY x ']'>\n", "3: Unexpected end of file."},
      {"<!DOCTYPE a WRONG><a/>", "1: Illegal occurence of \"WRONG\"."},
      {"", "1: Unexpected end of file."},
  };
  for (const TCase& test : cases) EXPECT_EQ(test.Error, Tree(test.Input)) << test.Input;
}

// The data runs from after the target and its white space to the next "?>";
// only data that is one quoted literal stands for the literal's text.
TEST(ParserTest, ProcessingInstructionDataIsEverythingUpToItsEnd) {
  struct TCase {
    const char* Input;
    const char* Target;
    const char* Data;
  };
  const TCase cases[] = {
      {"<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?><a/>", "xml-stylesheet",
       "type=\"text/xsl\" href=\"s.xsl\""},
      {"<?xml version=\"1.0\"?>\n<?xml-model href='m.rng'?><a/>", "xml-model", "href='m.rng'"},
      {"<?xmlfoo?><a/>", "xmlfoo", ""},
      {"<a/><?php echo 1; ?>", "php", "echo 1; "},
      {"<a/><?pi 'data'  ?>", "pi", "data"},
      {"<a/><?pi \"a\" b?>", "pi", "\"a\" b"},
      {"<a/><?pi \"it's\"?>", "pi", "it's"},
      {"<a/><?pi   ?>", "pi", ""},
      {"<a/><?pi a?b>c ? >?>", "pi", "a?b>c ? >"},
      {"<a/><?pi\n  one\n two\n?>", "pi", "one\n two\n"},
      {"<a/><?caf\xC3\xA9 \xE4\xB8\xAD?>", "caf\xC3\xA9", "\xE4\xB8\xAD"},
  };
  for (const TCase& test : cases) {
    const TParsed parsed = ParseText(test.Input, true);
    ASSERT_EQ(parsed.Error, "") << test.Input;
    TXMLPI* pi = dynamic_cast<TXMLPI*>(parsed.Document->getFirstPI());
    ASSERT_NE(pi, nullptr) << test.Input;
    EXPECT_EQ(pi->target(), test.Target) << test.Input;
    EXPECT_EQ(pi->data(), test.Data) << test.Input;
  }
}

TEST(ParserTest, ProcessingInstructionsKeepTheirLinesAndTheirPlace) {
  EXPECT_EQ("4: Illegal occurence of \"<?xml\"", Tree("<a>\n<?pi \n?>\n<?xml version='1.0'?></a>"));
  EXPECT_EQ("1: Illegal occurence of \"<?xml\"", Tree("<a/><?xml version='1.0'?>"));
  // XML asks for white space between the target and the data.
  EXPECT_EQ("1: Illegal occurence of \"\"x\"\"", Tree("<a><?pi\"x\"?></a>", true));
  EXPECT_EQ(std::string("DOCUMENT_NODE \"\" \"\"\n") + VersionLine +
                "  ELEMENT_NODE \"a\" \"\"\n    PROCESSING_INSTRUCTION_NODE \"pi\" \"x\"\n",
            Tree("<a><?pi\"x\"?></a>"));
}

// XML forbids them; the lenient mode keeps them as the library always has.
TEST(ParserTest, StandardXMLRefusesControlCharactersCDataEndsInTextAndRepeatedAttributes) {
  struct TCase {
    const char* Input;
    const char* Error;  // with StandardXML
  };
  const TCase cases[] = {
      {"<a>x\x01y</a>", "1: Character code 1 is not allowed in an XML document."},
      {"<a>\n<!--\x1F--></a>", "2: Character code 31 is not allowed in an XML document."},
      {"<a><?pi \x0B?></a>", "1: Character code 11 is not allowed in an XML document."},
      {"<a><![CDATA[\x0C]]></a>", "1: Character code 12 is not allowed in an XML document."},
      {"<a b='\x08'/>", "1: Character code 8 is not allowed in an XML document."},
      // Long texts are searched in runs; the first control is the one named.
      {"<a b='tab\tline\nfeed\rand more x\x0Ey\x01'/>",
       "2: Character code 14 is not allowed in an XML document."},
      {"<a>tab\tline\nfeed\r, then sixteen\x1F\x02</a>",
       "2: Character code 31 is not allowed in an XML document."},
      // Entity values and attribute defaults of the DTD too.
      {"<!DOCTYPE a [\n<!ENTITY e \"x\x06\">]><a/>",
       "2: Character code 6 is not allowed in an XML document."},
      {"<!DOCTYPE a [<!ATTLIST a b CDATA '\x07'>]><a/>",
       "1: Character code 7 is not allowed in an XML document."},
      {"<a>x]]>y</a>", "1: The sequence \"]]>\" is not allowed in text."},
      {"<a b='1'\n B='2'/>", "2: Attribute \"B\" appears more than once in the start tag."},
      {" <?xml version='1.0'?><a/>", "1: Illegal occurence of \"<?xml\""},
      {"<!DOCTYPE a [\n<?xml version='1.0' encoding='UTF-8'?>]><a/>", "2: Illegal occurence of \"<?xml\""},
      {"<?xml version='1.0' encoding='utf:8'?><a/>",
       "1: Encoding declaration: encoding name \"utf:8\" is not valid."},
      {"<a>&#X41;</a>", "1: Character reference \"&#X41;\" does not name an XML character."},
      // Markup from an entity is read by the same rules, as content only.
      {"<!DOCTYPE a [<!ENTITY e \"<?xml encoding='UTF-8'?>\">]><a>&e;</a>",
       "1: Illegal occurence of \"<?xml\""},
      {"<!DOCTYPE a [<!ENTITY e \"<b/></a>\">]><a>&e;</a>", "1: Illegal occurence of \"</\""},
      {"<!DOCTYPE a [<!ENTITY e \"<b>x]]&#62;</b>\">]>\n<a>&e;</a>",
       "2: The sequence \"]]>\" is not allowed in text."},
  };
  for (const TCase& test : cases) {
    EXPECT_EQ(test.Error, Tree(test.Input, true)) << test.Input;
    EXPECT_EQ(ParseText(test.Input, false).Error, "") << test.Input;
  }
  // The end mark's code ends the input wherever it stands, as the lenient
  // mode has it; StandardXML names it.
  EXPECT_EQ("1: Unexpected end of file.", Tree("<a>\x03</a>"));
  EXPECT_EQ("1: Character code 3 is not allowed in an XML document.", Tree("<a>\x03</a>", true));
  EXPECT_EQ("", ParseText("<a/>\n\x03junk").Error);
  EXPECT_EQ("2: Character code 3 is not allowed in an XML document.", Tree("<a/>\n\x03junk", true));
  // XML writes its declaration in lower case: "<?XML" opens an instruction
  // with the reserved target.
  TXMLParser strict(nullptr);
  strict.StandardXML = true;
  TStringStream upper("<?XML version='1.0'?><a/>");
  TXMLDocument* document = nullptr;
  EXPECT_THROW(strict.Parse(&upper, document), EDOMException);
  delete document;
  EXPECT_EQ(ParseText("<?XML version='1.0'?><a/>", false).Error, "");
  EXPECT_EQ(ParseText("<?xml version='1.0' encoding='ISO_8859-1'?><a/>", true).Error, "");
  // The XML declaration's version is no repeated attribute.
  EXPECT_EQ(ParseText("<?xml version='1.0'?><a b='1' c='2'/>", true).Error, "");
}

TEST(ParserTest, FailureClearsTheCallersDocumentAndKeepsTheDetails) {
  TXMLParser parser(nullptr);
  auto* document = new TXMLDocument();
  document->setAttribute("kept", "no");
  const std::string path = XMLParserTest::TestFile("bad.xml");
  XMLParserTest::WriteFile(path, "<a>\n<b></a>");
  TXMLDocument* variable = document;
  try {
    parser.Parse(path, variable);
    FAIL();
  } catch (const EXMLParserError& error) {
    EXPECT_EQ("Start-tag name does not match end-tag name", error.Message);
    EXPECT_EQ(path, error.FileName);
    EXPECT_EQ(2, error.LineNumber);
  }
  EXPECT_EQ(document, variable);
  EXPECT_EQ(std::string("DOCUMENT_NODE \"\" \"\"\n") + VersionLine, DumpTree(document));
  delete document;
}

TEST(ParserTest, StreamErrorsNameNoFile) {
  TXMLParser parser(nullptr);
  TStringStream stream("<a>");
  TXMLDocument* document = nullptr;
  EXPECT_THROW(parser.Parse(&stream, document), EXMLParserError);
  EXPECT_EQ("", parser.FileName);
  delete document;
}

TEST(ParserTest, ParsesDeepNestingUpToTheLimit) {
  const TParsed deep = ParseText(Nested(10000));
  ASSERT_EQ("", deep.Error);
  const TXMLNode* node = deep.Document->getDocumentElement();
  int depth = 0;
  for (; node != nullptr; node = static_cast<const TXMLElement*>(node)->getFirstChild()) ++depth;
  EXPECT_EQ(10000, depth);
  EXPECT_EQ("1: Elements nested deeper than 20000 levels.",
            ParseText(Nested(TXMLParser::MaxElementDepth + 1)).Error);
}

// A thread with a small stack gets an error instead of a stack overflow long
// before the nesting limit.
TEST(ParserTest, DeepNestingOnASmallStackRaisesInsteadOfOverflowing) {
  struct TRun {
    static void* Parse(void* error) {
      *static_cast<std::string*>(error) = ParseText(Nested(TXMLParser::MaxElementDepth)).Error;
      return nullptr;
    }
  };
  std::string error;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 512 * 1024);
  pthread_t thread;
  ASSERT_EQ(0, pthread_create(&thread, &attributes, &TRun::Parse, &error));
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ("1: Elements nested too deeply for the stack of this thread.", error);
}

TEST(ParserTest, ManyAttributesGiveTheResultOfSetAttribute) {
  std::string tag = "<a";
  for (int i = 0; i < 5000; ++i) tag += " n" + std::to_string(i) + "='" + std::to_string(i) + "'";
  const TParsed parsed = ParseText(tag + " N7='v\tw' n4999='last'/>");
  ASSERT_EQ("", parsed.Error);
  const TXMLElement* element = parsed.Document->getDocumentElement();
  EXPECT_EQ(5000, element->Nodes->length());
  EXPECT_EQ("v w", element->getAttribute("n7"));  // a repeated name replaces the value, normalized
  EXPECT_EQ("n7", element->getAttributeNode("N7")->Name);
  EXPECT_EQ("last", element->getAttribute("n4999"));
  EXPECT_EQ("n0", element->getFirstAttribute()->Name);
  // The same as for a start tag with few attributes.
  EXPECT_EQ("v w", ParseText("<a n7='1' N7='v\tw'/>").Document->getDocumentElement()->getAttribute("n7"));
}

// The lenient mode lets raw control characters in; a NUL in a processing
// instruction's data or a CDATA section is kept as read, not dropped (the
// writer then refuses it).
TEST(ParserTest, ANulInPIDataOrCDataIsKept) {
  const TParsed parsed = ParseText(std::string("<r><?p\0 d?><![CDATA[a\0b\r\nc]]></r>", 33));
  ASSERT_EQ("", parsed.Error);
  const TXMLElement* r = parsed.Document->getDocumentElement();
  EXPECT_EQ(std::string("\0 d", 3), r->getFirstPI()->Value);
  EXPECT_EQ(std::string("a\0b\nc", 5), r->getFirstCData()->Value);
}

// Leniently, the last of an attribute's values wins, read as any value is:
// references expanded, white space normalized by the declared type.
TEST(ParserTest, ARepeatedAttributesLastValueIsNormalizedAsAnyOther) {
  const TParsed parsed = ParseText(
      "<!DOCTYPE a [<!ATTLIST a t NMTOKEN #IMPLIED><!ENTITY e 'x'>]>"
      "<a t='1' t=' tok ' c='1' c='&e;&amp;\tb'/>");
  ASSERT_EQ("", parsed.Error);
  const TXMLElement* a = parsed.Document->getDocumentElement();
  EXPECT_EQ("tok", a->getAttribute("t"));
  EXPECT_EQ("x& b", a->getAttribute("c"));
}

// Each start tag has attributes of its own, also after one with very many;
// a repeat within the tag is found whatever its case.
TEST(ParserTest, RepeatedAttributesAreThoseOfTheSameStartTag) {
  std::string many = "<a";
  for (int i = 0; i < 300; ++i) many += " n" + std::to_string(i) + "='" + std::to_string(i) + "'";
  many += "/>";
  const std::string input = "<r x='1' y='2'>" + many + "<b x='3' y='4'/>\n" + many + "<c n1='5' N1='6'/></r>";
  EXPECT_EQ("2: Attribute \"N1\" appears more than once in the start tag.", Tree(input, true));
  const TParsed parsed = ParseText(input);
  ASSERT_EQ("", parsed.Error);
  const TXMLElement* root = parsed.Document->getDocumentElement();
  EXPECT_EQ("1", root->getAttribute("x"));
  const auto* b = static_cast<const TXMLElement*>(root->Nodes->getFirst()->next(3));
  EXPECT_EQ("b", b->Name);
  EXPECT_EQ("3", b->getAttribute("x"));
  const auto* c = static_cast<const TXMLElement*>(root->Nodes->getLast());
  EXPECT_EQ("c", c->Name);
  EXPECT_EQ(1, c->Nodes->length());
  EXPECT_EQ("n1=6", c->getFirstAttribute()->Name + "=" + c->getFirstAttribute()->Value);
}

TEST(ParserTest, ParsesAgainWithTheSameParser) {
  TXMLParser parser(nullptr);
  TXMLDocument* document = nullptr;
  TStringStream bad("<a>");
  EXPECT_THROW(parser.Parse(&bad, document), EXMLParserError);
  TStringStream good("<b/>");
  EXPECT_TRUE(parser.Parse(&good, document));
  EXPECT_EQ("b", document->getDocumentElement()->Name);
  EXPECT_EQ(&parser, document->Parser);
  delete document;
}

// A document names the parser that last parsed or validated it, and only
// while that parser lives: what the library reads through Parser afterwards
// (the encoding of character references, the file-not-found event) must not
// reach a destroyed parser.
TEST(ParserTest, ADocumentOutlivesItsParsers) {
  std::unique_ptr<TXMLDocument> document;
  {
    TXMLParser parser(nullptr);
    TStringStream stream("<!DOCTYPE a [<!ELEMENT a EMPTY>]><a/>");
    TXMLDocument* parsed = nullptr;
    parser.Parse(&stream, parsed);
    document.reset(parsed);
  }
  EXPECT_EQ(nullptr, document->Parser);
  std::unique_ptr<TXMLAttr> attr(document->createAttribute("x", "&#233;"));
  EXPECT_EQ("\xC3\xA9", attr->Value);

  auto first = std::make_unique<TXMLParser>(nullptr);
  TXMLParser second(nullptr);
  TXMLDocument* doc = document.get();
  EXPECT_TRUE(first->Validate(doc));
  EXPECT_TRUE(second.Validate(doc));
  first.reset();  // no longer the document's parser
  EXPECT_EQ(&second, document->Parser);
  document.reset();  // before its parser: the parser's end must not reach it
}

TEST(ParserTest, TreeErrorsAreRaisedAfreshAndClearTheDocument) {
  TXMLParser parser(nullptr);
  TStringStream stream("<a><b/><?xMl?></a>");  // the target "xml" is reserved in any case
  TXMLDocument* document = nullptr;
  try {
    parser.Parse(&stream, document);
    FAIL();
  } catch (const EDOMException& error) {
    EXPECT_EQ(5, error.Code);
    EXPECT_NE(std::string::npos, error.DOMMessage.find(error.Message));
  }
  ASSERT_NE(nullptr, document);
  EXPECT_EQ(nullptr, document->getDocumentElement());
  delete document;
}

// Names, values and texts are taken from the input where they stand; one
// that is still needed after the reader has moved on by more than a block
// of input must keep its text.
TEST(ParserTest, TokenTextsOutliveTheInputBlockTheyStoodIn) {
  const std::string blanks(250000, ' ');
  const std::string longValue(250000, 'v');
  struct TCase {
    std::string Text;
    std::string Attribute;  // name=value of the root's first attribute, or empty
    std::string Data;       // the root's first text
  };
  const TCase cases[] = {
      {"<root name=\"" + longValue + "\">t</root>", "name=" + longValue, "t"},
      {"<root" + blanks + "a='1'>t</root>", "a=1", "t"},
      {"<root>t</root" + blanks + ">", "", "t"},
      {"<root a" + blanks + "=" + blanks + "'x'>" + blanks + "t" + blanks + "</root>", "a=x", "t" + blanks},
  };
  for (const TCase& c : cases) {
    const TParsed parsed = ParseText(c.Text);
    ASSERT_EQ("", parsed.Error);
    const TXMLElement* root = parsed.Document->getDocumentElement();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("root", root->Name);
    const TXMLAttr* attribute = root->getFirstAttribute();
    EXPECT_EQ(c.Attribute, attribute != nullptr ? attribute->Name + "=" + attribute->Value : std::string());
    const TXMLText* text = root->getFirstCharData();
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(c.Data, text->Value);
  }
}

// A construct reads the same wherever a block boundary of the input falls in
// it: the same tree, or the same error on the same line.
TEST(ParserTest, ConstructsCutByABlockBoundaryReadAsAnywhereElse) {
  struct TCase {
    const char* Construct;
    bool Standard;
    const char* Error;      // where the construct fails, else nil
    bool InSubset = false;  // declarations of the internal subset
  };
  const TCase cases[] = {
      {"<a x\n =\n 'v\nw' y=\"z\">t\nu</a\n>", false, nullptr},
      {"<abc def='1'>\n\n \n<g/>\n</abc>", true, nullptr},
      {"<a>\n\n  \n</b>", false, "4: Start-tag name does not match end-tag name"},
      {"<a x='1\n2'\n y>", false, "3: Illegal occurence of \">\""},
      {"<a\nx='1'\nx='2'/>", true, "3: Attribute \"x\" appears more than once in the start tag."},
      {"<a>t\nu\nv</ab>", true, "3: Start-tag name does not match end-tag name"},
      // Start tags read whole where they stand in one block.
      {"<a b='1'c=\"2\"\td = '3'\r\n e='&lt;'\n/><f\ng='\n'>\n</f>", true, nullptr},
      {"<a\n b='1'\n\n c='&#0;'\n d='2'\n/>", false,
       "5: Character reference \"&#0;\" does not name an XML character."},
      {"<a\n b='x\x01y'\n/>", true, "3: Character code 1 is not allowed in an XML document."},
      {"<a b='1'\n\n>\n</c>", false, "4: Start-tag name does not match end-tag name"},
      {"<a b='1' / >", false, "1: Illegal occurence of : \"/\"."},
      {"<a b='1'\n c\n='2\n>", false, "4: Unexpected end of file."},
      {"<a\nb='1'\nb='2'>", true, "3: Attribute \"b\" appears more than once in the start tag."},
      // End tags read whole, and what follows tags.
      {"<a/>t\n<b\n/>\n u<c>v</c\n\t>w", false, nullptr},
      {"<a><b>t</b>\n \n</a>\n\n</r>", true, "5: Illegal occurence of \"</\""},
      {"<a>t</a \n\n x>", false, "3: Illegal occurence of \"x\""},
      {"<ab>\n</abc>", false, "2: Start-tag name does not match end-tag name"},
      // Declaration keywords read where they stand.
      {"<!ELEMENT r ANY>\n<!ATTLIST r a CDATA #IMPLIED b CDATA #FIXED 'x' c CDATA #REQUIRED>\n"
       "<!ENTITY e 'v'><!NOTATION n SYSTEM 'u'><!ELEMENT s (#PCDATA)>",
       true, nullptr, true},
      {"<!ELEMENT s (#PCDATA)>\n<!ATTLIST r a CDATA #IMPLYED>", true, "2: Unsupported keyword", true},
      {"<!ELEMENT s ANY>\n<!ELEMANT r ANY>", true, "2: Wrong declaration: \"<!\".", true},
  };
  // The comment before the construct moves it; its own line is left out.
  const auto outcome = [](std::size_t fill, const TCase& test) {
    const std::string filler = "<!--" + std::string(fill, 'x') + "-->";
    std::string tree = test.InSubset
                           ? Tree("<!DOCTYPE r [" + filler + test.Construct + "]><r c='1'/>", test.Standard)
                           : Tree("<r>" + filler + test.Construct + "</r>", test.Standard);
    const std::size_t comment = tree.find("COMMENT_NODE");
    if (comment != std::string::npos) {
      const std::size_t start = tree.rfind('\n', comment);
      tree.erase(start, tree.find('\n', comment) - start);
    }
    return tree;
  };
  for (const TCase& test : cases) {
    const std::size_t prefix = std::strlen(test.InSubset ? "<!DOCTYPE r [<!---->" : "<r><!---->");
    const std::string expected = outcome(1, test);
    if (test.Error != nullptr) {
      EXPECT_EQ(test.Error, expected);
    }
    for (const std::size_t boundary :
         {std::size_t(TInputBuffer::BlockData), 2 * std::size_t(TInputBuffer::BlockData)}) {
      for (std::size_t shift = 0; shift <= std::strlen(test.Construct); ++shift) {
        EXPECT_EQ(expected, outcome(boundary - prefix - shift, test))
            << test.Construct << " cut after " << shift;
      }
    }
  }
}
