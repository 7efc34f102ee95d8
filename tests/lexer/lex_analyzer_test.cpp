/*
 * Checks how the lexer turns text into tokens and how the parser's matching calls step through
 * them. Token streams are compared as "code:lexeme" strings, while the remaining tests look at the
 * current and previous token directly. The kind of the preceding token matters, since it decides
 * whether text is cut into names or kept as character data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer/LexerFixture.h"

using namespace XMLParser;
using namespace XMLParserTest;
using TTokens = std::vector<std::string>;

TEST(LexAnTest, CharacterDataFollowsOnlyTheEndOfMarkup) {
  EXPECT_EQ((TTokens{"261:<", "300:a", "262:>", "303:text &amp; more ", "264:</", "300:a", "262:>"}),
            TLexerRun("<a>\n  text &amp; more </a>").Tokens());
  EXPECT_EQ((TTokens{"300:text", "300:here"}), TLexerRun("text here").Tokens());
  // The same text becomes one token once the previous token is a closing ">"; in the line above,
  // with 0 as previous, the blank separates two names.
  EXPECT_EQ((TTokens{"303:text here"}), TLexerRun("text here").Tokens(tkTagClose));
}

TEST(LexAnTest, DelimitersAreNotChangedByEarlierTexts) {
  // A comment and a text holding just "?" or "]" once changed how a later
  // "?" or "]" was read.
  EXPECT_EQ((TTokens{"256:<!--", "303:?", "269:-->", "303:]", "257:<?", "300:xm", "303:] b ? [", "270:?>",
                     "261:<", "300:a", "93:]", "63:?", "91:["}),
            TLexerRun("<!--?-->]<?xm ] b ? [?><a ] ? [").Tokens());
}

// The lexeme is the table's upper-case spelling, not the input's.
TEST(LexAnTest, DelimiterTokensCarryTheirTableEntries) {
  TLexerRun run("<!doctype");
  run.Lexer.LexAn();
  EXPECT_EQ(tkDoctypeStart, run.Lexer.CurrentToken->Token);
  EXPECT_STREQ("<!DOCTYPE", run.Lexer.CurrentToken->Lexem);
  EXPECT_EQ(7, run.Lexer.CurrentToken->Index);
  run.Lexer.LexAn();
  EXPECT_EQ(tkEndOfInput, run.Lexer.CurrentToken->Token);
  EXPECT_EQ(nullptr, run.Lexer.CurrentToken->Lexem);
  EXPECT_EQ(-1, run.Lexer.CurrentToken->Index);
}

TEST(LexAnTest, MatchConsumesOrReportsTheCurrentToken) {
  TLexerRun run("< a SYSTEM |");
  TXMLParser& lexer = run.Lexer;
  lexer.LexAn();
  lexer.Match(tkStartTagOpen);
  EXPECT_EQ(tkStartTagOpen, lexer.PreviousToken->Token);
  try {
    lexer.Match(tkStartTagOpen);
    FAIL();
  } catch (const EXMLParserError& error) {
    EXPECT_EQ("Illegal occurence of \"a\"", error.Message);
  }
  // The failed Match left "a" as the current token, and a Match with two codes accepts either.
  lexer.Match(tkTagClose, tkName);
  lexer.Match("system");
  EXPECT_TRUE(lexer.Equal(lexer.CurrentToken->Token, '|'));
  EXPECT_EQ('|', lexer.CurrentToken->Token);
  // The '|' goes without becoming the previous token, so the next Match meets the end of input.
  lexer.SkipEmpty();
  EXPECT_EQ("SYSTEM", lexer.PreviousToken->LexemString());
  try {
    lexer.Match(tkName);
    FAIL();
  } catch (const EXMLParserError& error) {
    EXPECT_EQ("Unexpected end of file.", error.Message);
  }
}
