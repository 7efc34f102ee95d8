/*
 * Checks the table that maps delimiter texts to token codes, the short-lived storage for cut
 * texts, and the entry type that tokens are made of. Positions count from 1, which leaves 0 free
 * to mean "not found". Inserting the delimiters in their listed order makes a position in the
 * table agree with DelimiterIndex.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include "XMLParser/lexer/Delimiters.h"
#include "XMLParser/lexer/SymTab.h"

using namespace XMLParser;

namespace {

TSymTab& WithDelimiters(TSymTab& table) {
  for (const TDelimiter& delimiter : Delimiters) table.Insert(delimiter.Text, delimiter.Token);
  return table;
}

}  // namespace

TEST(SymTabTest, LookupIgnoresCaseAndFindsTheFirstEntry) {
  TSymTab table;
  WithDelimiters(table);
  EXPECT_EQ(16, table.Lookup("<?XML"));
  EXPECT_EQ(tkXMLDeclStart, table.GetToken(16));
  EXPECT_EQ(0, table.Lookup("x"));
  const int first = table.Insert("a", tkName);
  const int second = table.Insert("a", tkLiteral);
  EXPECT_NE(first, second);
  EXPECT_EQ(first, table.Lookup("A"));
  // The 21 delimiters and both entries for "a", since Insert adds duplicates too.
  EXPECT_EQ(23, table.Count());
}

TEST(SymTabTest, EntriesKeepTheirTextsAndTokens) {
  TSymTab table;
  WithDelimiters(table);
  EXPECT_EQ("", table.GetLexemByToken(tkName));
  EXPECT_EQ("<!DOCTYPE", table.GetLexemByToken(tkDoctypeStart));
  EXPECT_STREQ("<!--", table.GetLexemPtr(5));
  EXPECT_EQ("#PCDATA", table.GetLexem(21));
  for (std::size_t i = 0; i < Delimiters.size(); ++i) {
    EXPECT_EQ(int(i) + 1, DelimiterIndex(Delimiters[i].Token));
  }
  EXPECT_THROW(table.GetToken(0), EListError);
  EXPECT_THROW(table.GetToken(22), EListError);
}

TEST(SymTabTest, CutTextsStayValidForTheFollowingTokens) {
  TSymTab table;
  std::string& first = table.NewText();
  first = "kept";
  // Starting at 1 counts the text already taken, so exactly TextLifetime texts are handed out
  // before the check.
  for (unsigned i = 1; i < TSymTab::TextLifetime; ++i) table.NewText() = "other";
  EXPECT_EQ("kept", first);
  EXPECT_EQ("", table.NewText());  // the storage is reused after that
}

// An entry made from zero-terminated text reads it where it stands.
TEST(STEntryTest, TakesTheLexemeAsZeroTerminatedText) {
  const char text[] = "name";
  TSTEntry entry(tkName, text, 7);
  // Compares addresses, not characters: the entry points into text, which therefore has to outlive
  // it.
  EXPECT_EQ(entry.Lexem, text);
  EXPECT_EQ(entry.Index, 7);
  EXPECT_EQ(entry.LexemView(), "name");
  EXPECT_EQ(entry.LexemString(), "name");
  entry.SetValues(tkLiteral, "other", 0);
  EXPECT_EQ(entry.LexemString(), "other");
  entry.SetValues(tkEndOfInput, nullptr, -1);
  EXPECT_EQ(entry.Lexem, nullptr);
  // A null lexeme reads as empty text in both forms.
  EXPECT_EQ(entry.LexemString(), "");
  EXPECT_EQ(entry.LexemView(), "");
}
