/*
 * Runs single splitters of the lexer on short inputs and compares what they cut, what they leave
 * unread and the line they reach. A table pairs each input with a splitter and the expected
 * outcome, and Outcome turns success and failure alike into one string. Each row gets a lexer of
 * its own, so rows don't affect each other and may stand in any order. Two further inputs are
 * longer than a block of the input buffer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lexer/LexerFixture.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// The outcome of one splitter on an input: "text <text>",
// then " | rest <what is left>", or "error <message> @<line>".
using TSplitter = std::function<std::string(TXMLParser&)>;

// The splitter has to run before Rest, which reads the buffer to its end. After an error the
// unread input is not reported, and the line is the one stored in the exception.
std::string Outcome(const std::string& input, const TSplitter& splitter) {
  TLexerRun run(input);
  try {
    const std::string result = splitter(run.AtFirstChar());
    return result + " | rest " + run.Rest() + " @" + std::to_string(run.Lexer.LineNumber);
  } catch (const EXMLParserError& error) {
    return "error " + error.Message + " @" + std::to_string(error.LineNumber);
  }
}

const TSplitter STag = [](TXMLParser& p) { return "text " + p.SplitSTag(); };
const TSplitter ETag = [](TXMLParser& p) { return "text " + p.SplitETag(); };
const TSplitter Predefined = [](TXMLParser& p) { return "text " + p.SplitPredefined(); };
const TSplitter Name = [](TXMLParser& p) { return "text " + p.SplitName(); };
const TSplitter Literal = [](TXMLParser& p) { return "text " + p.SplitLiteral(); };
const TSplitter CharData = [](TXMLParser& p) { return "text " + p.SplitCharData(); };
const TSplitter Comment = [](TXMLParser& p) { return "text " + p.SplitComment(); };
const TSplitter CDSec = [](TXMLParser& p) { return "text " + p.SplitCDSec(); };

// Holds the splitter's address, so a row names one of the objects above without copying it.
struct TSplitterCase {
  const char* Input;
  const TSplitter* Splitter;
  const char* Expected;
};

const TSplitterCase SplitterCases[] = {
    {"<!doctype a", &STag, "text <!DOCTYPE | rest  a @1"},
    {"<!DOCTYP>", &STag, "error Wrong declaration: \"<!\". @1"},
    {"<![INCLUDE[", &STag, "text <![ | rest INCLUDE[ @1"},
    {"<![cdata[x", &STag, "text <![CDATA[ | rest x @1"},
    {"<!-x", &STag, "error Wrong declaration (comment?): \"<!-\". @1"},
    {"<!--", &STag, "text <!-- | rest  @1"},
    {"<?XML v", &STag, "text <?xml | rest  v @1"},
    // "<?xml" opens a declaration only before white space.
    {"<?xml-stylesheet", &STag, "text <? | rest xml-stylesheet @1"},
    {"<?XML version", &STag, "text <?xml | rest  version @1"},
    {"<?pi", &STag, "text <? | rest pi @1"},
    {"<?p", &STag, "text <? | rest p @1"},
    {"</a", &STag, "text </ | rest a @1"},
    {"<a", &STag, "text < | rest a @1"},
    {"<!ENTITY", &STag, "text <!ENTITY | rest  @1"},
    {"<!NOTATION x", &STag, "text <!NOTATION | rest  x @1"},
    {"<!attlist", &STag, "text <!ATTLIST | rest  @1"},
    {"-->", &ETag, "text --> | rest  @1"},
    {"--x", &ETag, "error Illegal occurence of : \"--\". @1"},
    {"/>", &ETag, "text /> | rest  @1"},
    {"/x", &ETag, "error Illegal occurence of : \"/\". @1"},
    {">x", &ETag, "text > | rest x @1"},
    {"?>", &ETag, "text ?> | rest  @1"},
    {"?x", &ETag, "text ? | rest x @1"},
    {"]]>", &ETag, "text ]]> | rest  @1"},
    {"]]x", &ETag, "error Illegal occurence of : \"]]\". @1"},
    {"]x", &ETag, "text ] | rest x @1"},
    {"#fixed", &Predefined, "text #FIXED | rest  @1"},
    {"#IMPLIED", &Predefined, "text #IMPLIED | rest  @1"},
    {"#PCDATA)", &Predefined, "text #PCDATA | rest ) @1"},
    {"#REQUIRED", &Predefined, "text #REQUIRED | rest  @1"},
    {"#FOO", &Predefined, "error Unsupported keyword: \"#FOO\". @1"},
    {"#Ixxxxxx", &Predefined, "error Unsupported keyword @1"},
    {"#X", &Predefined, "error Wrong declaration: \"#\". @1"},
    {"a.b-c:d=1", &Name, "text a.b-c:d | rest =1 @1"},
    {"name", &Name, "text name | rest  @1"},
    {"\"a'\nb\"c", &Literal, "text a'\nb | rest c @2"},
    {"'x\"y'", &Literal, "text x\"y | rest  @1"},
    {"\"open\n\nend", &Literal, "error Unexpected end of file. @3"},
    {"ab \n\tc<d", &CharData, "text ab \n\tc | rest <d @2"},
    {"runs to the end", &CharData, "text runs to the end | rest  @1"},
    {"-->", &Comment, "text  | rest --> @1"},
    {"a  b\r\nc-->", &Comment, "text a b\nc | rest --> @2"},
    {"a - b-->x", &Comment, "text a - b | rest -->x @1"},
    {"a--b-->", &Comment, "error Comment contains wrong entry \"--\" @1"},
    {"a-\n-b-->", &Comment, "text a-\n-b | rest --> @2"},
    {"a\nb", &Comment, "error Comment does not have a matching end-tag. @2"},
    {"]]>", &CDSec, "text  | rest ]]> @1"},
    {"a]b]]]>", &CDSec, "text a]b] | rest ]]> @1"},
    {"x<&\ny]]>", &CDSec, "text x<&\ny | rest ]]> @2"},
    {"a\n\nb", &CDSec, "error CDSection does not have a matching end-tag. @3"},
};

}  // namespace

TEST(SplitterTest, CutsTokensPutsBackTheRestAndCountsLines) {
  for (const TSplitterCase& test : SplitterCases) {
    // A failing row prints its input, and the loop goes on with the next one.
    EXPECT_EQ(test.Expected, Outcome(test.Input, *test.Splitter)) << "input: " << test.Input;
  }
}

TEST(SplitterTest, TextsCrossBlockBoundaries) {
  const std::string longText(250000, 'x');
  EXPECT_EQ("text " + longText + " | rest <a @1", Outcome(longText + "<a", CharData));
  // Five characters more than a block force a refill in the middle of the name; the "=" that ends
  // it must still be put back.
  const std::string longName(TInputBuffer::BlockData + 5, 'n');
  EXPECT_EQ("text " + longName + " | rest = @1", Outcome(longName + "=", Name));
}
