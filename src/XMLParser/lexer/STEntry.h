#pragma once

#include <string>
#include <string_view>

#include "XMLParser/framework/Object.h"
#include "XMLParser/lexer/TokenText.h"

namespace XMLParser {

// One token: its code, its text and the text's index in the symbol table.
// The text belongs to the symbol table (or is a static text), never to the
// entry, so entries can be copied freely. The text of a cut token (a name,
// literal or character data) may still stand in the input: then Lexem points
// at its first character there and is not zero-terminated; LexemString and
// LexemView give the whole text.
class TSTEntry : public TObject {
 public:
  TSTEntry() = default;
  // lexem: zero-terminated text, or nil for no lexeme (end of input).
  TSTEntry(int token, const char* lexem, int index) { SetValues(token, lexem, index); }

  void SetValues(int token, const char* lexem, int index) {
    Token = token;
    Text = nullptr;
    Cut = nullptr;
    Lexem = lexem;
    Index = index;
  }
  // SetValues for a text held as a string (the symbol table's texts, the
  // lexers' token texts), which LexemString then hands out without a copy.
  void SetText(int token, const std::string* text, int index) {
    Token = token;
    Text = text;
    Cut = nullptr;
    Lexem = text != nullptr ? text->c_str() : nullptr;
    Index = index;
  }
  // A token whose text the lexer cut (index -1).
  void SetCut(int token, TTokenText* cut) {
    Token = token;
    Text = nullptr;
    Cut = cut;
    Lexem = cut->Data();
    Index = -1;
  }
  void Copy(const TSTEntry& source) {
    Lexem = source.Lexem;
    Token = source.Token;
    Index = source.Index;
    Text = source.Text;
    Cut = source.Cut;
  }
  // The lexeme as a string; empty when there is none.
  const std::string& LexemString() const {
    if (Cut != nullptr) return Cut->String();
    return Text != nullptr ? *Text : SpelledText();
  }
  // The lexeme without making a string of it.
  std::string_view LexemView() const {
    if (Cut != nullptr) return Cut->View();
    return Text != nullptr ? std::string_view(*Text) : SpelledView();
  }

  const char* Lexem = nullptr;
  int Token = 0;
  int Index = 0;
  // The string that Lexem points into; nil for a cut text and for a lexeme
  // given as zero-terminated text.
  const std::string* Text = nullptr;
  // The cut text, nil for the others.
  TTokenText* Cut = nullptr;

 private:
  // LexemString and LexemView of a lexeme given as zero-terminated text (or
  // of none), out of line: the lexers' hot paths never take them.
  const std::string& SpelledText() const;
  std::string_view SpelledView() const;

  // What SpelledText last made.
  mutable std::string Spelled;
};

}  // namespace XMLParser
