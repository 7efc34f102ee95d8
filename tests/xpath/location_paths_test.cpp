// The location paths of the XPath 1.0 recommendation's section 2.5, in
// their unabbreviated and abbreviated forms, on one document.
#include <gtest/gtest.h>

#include "xpath/XPathFixture.h"

namespace XMLParserTest {
namespace {

// Many expected strings spell out the text of whole subtrees, so a small change here touches many
// rows. count(//node()) is 47: 26 elements, 19 texts, the comment and the processing instruction.
// The line breaks between elements are not counted, nor is the DOCTYPE, and "text" with the CDATA
// section behind it is one text node. count(//@*) is 16. The ID declarations are needed by the
// rows with id().
const char* const Book = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ATTLIST chapter id ID #IMPLIED>
<!ATTLIST para id ID #IMPLIED>
]>
<doc lang="en" xml:lang="en-GB">
<chapter id="c1"><title>Introduction</title><para type="warning">a</para><para>b</para><para type="warning">c</para><para type="note">d</para><para type="warning">e</para><para type="warning">f</para><para type="warning" id="p7">g</para></chapter>
<chapter id="c2"><title>Methods</title><section><para>h</para></section><section><para>i</para><olist><item>j</item></olist></section></chapter>
<appendix><title>Extra</title><para xml:lang="de">k</para></appendix>
<chapter id="c3"><section>x</section><section>y</section></chapter>
<employee secretary="s" assistant="t">Ann</employee><employee secretary="s">Bob</employee>
<!--note--><?target data?>text<![CDATA[+more]]></doc>)";

// One path, the node it starts from and the list of nodes it must select, in order.
struct TPathCase {
  // Should find a node that exists in the document, as relative paths start from it; //item fits
  // because there is just one.
  const char* Context;  // an expression from the document; "" for the document
  const char* Expression;
  // The selected nodes, separated by spaces: an element as name:string-value, an attribute as
  // @name=value, the document as /. The string value takes in all text below the element, so
  // section:ij stands for a section with a para "i" and an item "j". The empty string means
  // nothing is selected.
  const char* Expected;
};

// Predicates apply from left to right: para[@type="warning"][5] is the fifth warning, g, while
// para[5][@type="warning"] is the fifth para, e, if it is a warning. //para[1] takes the first
// para of each parent, (//para)[1] one in all. On a reverse axis positions count away from the
// context node, so preceding::*[1] from olist is para i, yet the result is still listed in
// document order. From an attribute, the following axis begins with the content of its own
// element, hence text:Ann. id('c2 p7') gives p7 first, since it stands earlier in the document.
const TPathCase PathCases[] = {
    // Unabbreviated.
    {"/doc/chapter[1]", "child::title", "title:Introduction"},
    {"/doc/chapter[3]", "child::*", "section:x section:y"},
    {"/doc", "child::text()", "text:text+more"},
    {"/doc/chapter[3]/section[1]", "child::node()", "text:x"},
    {"/doc/employee[1]", "attribute::secretary", "@secretary=s"},
    {"/doc/employee[1]", "attribute::*", "@secretary=s @assistant=t"},
    {"/doc/chapter[2]", "descendant::para", "para:h para:i"},
    {"//item", "ancestor::section", "section:ij"},
    {"//item", "ancestor-or-self::*",
     "doc:IntroductionabcdefgMethodshijExtrakxyAnnBobtext+more chapter:Methodshij "
     "section:ij olist:j item:j"},
    {"/doc/chapter[2]/section[1]", "descendant-or-self::para", "para:h"},
    {"/doc/chapter[2]/section[1]/para", "descendant-or-self::para", "para:h"},
    {"/doc/chapter[1]/para[2]", "self::para", "para:b"},
    {"/doc/chapter[1]/para[2]", "self::title", ""},
    {"/doc", "child::chapter/descendant::para",
     "para:a para:b para:c para:d para:e para:f para:g para:h para:i"},
    {"/doc", "child::*/child::para", "para:a para:b para:c para:d para:e para:f para:g para:k"},
    {"//item", "/", "/"},
    {"//item", "/descendant::para[position() > 7]", "para:h para:i para:k"},
    {"", "/descendant::olist/child::item", "item:j"},
    {"/doc/chapter[1]", "child::para[position()=1]", "para:a"},
    {"/doc/chapter[1]", "child::para[position()=last()]", "para:g"},
    {"/doc/chapter[1]", "child::para[position()=last()-1]", "para:f"},
    {"/doc/chapter[3]", "child::section[position()>1]", "section:y"},
    {"/doc/chapter[1]", "following-sibling::chapter[position()=1]", "chapter:Methodshij"},
    {"/doc/chapter[3]", "preceding-sibling::chapter[position()=1]", "chapter:Methodshij"},
    {"", "/descendant::para[position()=9]", "para:i"},
    {"", "/child::doc/child::chapter[position()=3]/child::section[position()=2]", "section:y"},
    {"/doc/chapter[1]", "child::para[attribute::type=\"warning\"]", "para:a para:c para:e para:f para:g"},
    {"/doc/chapter[1]", "child::para[attribute::type='warning'][position()=5]", "para:g"},
    {"/doc/chapter[1]", "child::para[position()=5][attribute::type=\"warning\"]", "para:e"},
    {"/doc/chapter[1]", "child::para[position()=4][attribute::type=\"warning\"]", ""},
    {"/doc", "child::chapter[child::title='Introduction']", "chapter:Introductionabcdefg"},
    {"/doc", "child::chapter[child::title]/attribute::id", "@id=c1 @id=c2"},
    {"/doc", "child::*[self::chapter or self::appendix]/child::title",
     "title:Introduction title:Methods title:Extra"},
    {"/doc", "child::*[self::chapter or self::appendix][position()=last()]/attribute::id", "@id=c3"},
    // Abbreviated.
    {"/doc/chapter[1]", "para[1]", "para:a"},
    {"/doc/chapter[1]", "para[last()]", "para:g"},
    {"/doc", "*/para", "para:a para:b para:c para:d para:e para:f para:g para:k"},
    {"", "/doc/chapter[3]/section[2]", "section:y"},
    {"/doc", "chapter//para", "para:a para:b para:c para:d para:e para:f para:g para:h para:i"},
    {"//item", "//para[@id]", "para:g"},
    {"", "//olist/item", "item:j"},
    {"//item", ".", "item:j"},
    {"/doc/chapter[2]", ".//para", "para:h para:i"},
    {"//item", "..", "olist:j"},
    {"/doc/chapter[1]", "../@lang", "@lang=en"},
    {"/doc/chapter[1]", "para[@type=\"warning\"][5]", "para:g"},
    {"/doc/chapter[1]", "para[5][@type=\"warning\"]", "para:e"},
    {"/doc", "chapter[title=\"Introduction\"]/@id", "@id=c1"},
    {"/doc", "employee[@secretary and @assistant]", "employee:Ann"},
    // "//" counts positions among each parent's children.
    {"", "//para[1]", "para:a para:h para:i para:k"},
    {"", "//section[last()]", "section:ij section:y"},
    {"", "(//para)[1]", "para:a"},
    {"", "(//para)[last()]", "para:k"},
    {"", "//section[2]/para", "para:i"},
    {"", "//chapter[.//para[2]]/@id", "@id=c1"},
    {"", "//section[.//para[1]]/para", "para:h para:i"},
    // The other axes, and document order of what they give.
    {"//olist", "preceding::para", "para:a para:b para:c para:d para:e para:f para:g para:h para:i"},
    {"//olist", "preceding::*[1]", "para:i"},
    {"//olist", "ancestor::*[2]", "chapter:Methodshij"},
    {"//olist", "following::*",
     "appendix:Extrak title:Extra para:k chapter:xy section:x section:y employee:Ann "
     "employee:Bob"},
    {"//employee[1]/@secretary", "following::node()[1]", "text:Ann"},
    {"//employee[1]/@secretary", "preceding::*[1]", "section:y"},
    {"//employee[1]/@secretary", "parent::*", "employee:Ann"},
    {"//employee[1]/@secretary", "following-sibling::node()", ""},
    {"/doc", "comment() | processing-instruction() | processing-instruction('target')",
     "comment:note pi(target):data"},
    {"/doc", "processing-instruction('other')", ""},
    {"/doc", "para | chapter[3] | chapter[1]/title | /doc",
     "doc:IntroductionabcdefgMethodshijExtrakxyAnnBobtext+more "
     "title:Introduction chapter:xy"},
    {"/doc", "(employee/@* | employee)[position() < 3]", "employee:Ann @secretary=s"},
    {"", "//para[. = 'k']/ancestor-or-self::node()[last()]", "/"},
    {"", "id('c2 p7')/@id", "@id=p7 @id=c2"},
    {"", "id(//para[@id]/@id)", "para:g"},
    {"", "id('nothing')", ""},
    {"", "count(//node())", "47"},
    {"", "count(//@*)", "16"},
};

// Only ties the row type to the tests; there is nothing to set up for a single row.
class LocationPathTest : public ::testing::TestWithParam<TPathCase> {};

// Compares one string for the whole selection, so a missing node, an extra one, a duplicate or a
// wrong order all fail in the same way.
TEST_P(LocationPathTest, SelectsTheNodesInDocumentOrder) {
  // Parsed on the first row and kept for the rest, so no expression or helper used here may alter
  // the tree.
  static const TXPathFixture fixture(Book);
  const TPathCase& c = GetParam();
  // The context and the path are printed on failure, as the row's number alone would not say which
  // path went wrong.
  EXPECT_EQ(fixture.Select(c.Context, c.Expression), c.Expected) << c.Context << " | " << c.Expression;
}

// Rows can be added to the table without touching this line, as the tests are generated from the
// whole array.
INSTANTIATE_TEST_SUITE_P(Recommendation, LocationPathTest, ::testing::ValuesIn(PathCases));

}  // namespace
}  // namespace XMLParserTest
