/*
 * Checks how the lexer replaces a parameter entity reference by the entity's text. The document is
 * assigned to the lexer before the first token is read, because the declarations are looked up
 * there. While replacement text is being read the current buffer is the second one, and afterwards
 * the lexer returns to the main input.
 */
#include <XMLParser/XMLParser.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lexer/LexerFixture.h"

using namespace XMLParser;
using namespace XMLParserTest;

namespace {

// A document whose document type declares the parameter entity p.
std::unique_ptr<TXMLDocument> DocumentWithEntity(const std::string& value) {
  auto document = std::make_unique<TXMLDocument>();
  auto* type = new TDocumentType("d", document.get());
  document->setDocumentType(type);
  auto* entity = new TPEntityDecl("p", document.get());
  entity->SetValue(value);
  type->SetEntityDecl(entity);
  return document;
}

}  // namespace

TEST(SubParserTest, ParameterEntityReplacementTextIsReadWhole) {
  // Longer than one block of the input buffer.
  std::string names;
  // The names and their blanks come to 198890 characters.
  for (int i = 0; i < 30000; ++i) names += "n" + std::to_string(i) + " ";
  ASSERT_GT(names.size(), std::size_t(TInputBuffer::BlockData));
  const auto document = DocumentWithEntity(names);
  TLexerRun run("%p; after");
  TXMLParser& lexer = run.Lexer;
  lexer.Document = document.get();
  lexer.LexAn();
  lexer.RMatch(tkName);
  EXPECT_EQ("n0", lexer.PreviousToken->LexemString());
  // RMatch has already taken n0. Matching the last name moves the lexer back to the main input,
  // which ends the loop with "after" as the current token.
  int count = 1;
  while (lexer.CurrentBuffer == lexer.SecondBuffer) {
    lexer.Match(tkName);
    ++count;
  }
  EXPECT_EQ(30000, count);
  EXPECT_EQ("after", lexer.CurrentToken->LexemString());
}

TEST(SubParserTest, EmptyReplacementTextDisappears) {
  const auto document = DocumentWithEntity("");
  TLexerRun run("x %p; y");
  TXMLParser& lexer = run.Lexer;
  lexer.Document = document.get();
  lexer.LexAn();
  lexer.Match(tkName);
  // Asking for a name steps over the empty replacement text to y without touching the previous
  // token.
  EXPECT_TRUE(lexer.Equal(lexer.CurrentToken->Token, tkName));
  EXPECT_EQ("y", lexer.CurrentToken->LexemString());
  EXPECT_EQ("x", lexer.PreviousToken->LexemString());
}

TEST(SubParserTest, UndeclaredParameterEntityIsReported) {
  const auto document = DocumentWithEntity("v");
  TLexerRun run("%q;");
  run.Lexer.Document = document.get();
  // Reading the "%" raises nothing; the lookup fails only when RMatch needs the entity's text.
  run.Lexer.LexAn();
  try {
    run.Lexer.RMatch(tkName);
    FAIL();
  } catch (const EXMLParserError& error) {
    EXPECT_EQ("Can't retrieve parameter entity value. Entity \"q\" is not declared.", error.Message);
  }
}
