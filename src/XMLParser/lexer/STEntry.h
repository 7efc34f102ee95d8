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
  // text nil means no lexeme (end of input).
  TSTEntry(int token, const std::string* text, int index) { SetValues(token, text, index); }

  void SetValues(int token, const std::string* text, int index) {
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
    return Text != nullptr ? *Text : NoText();
  }
  // The lexeme without making a string of it.
  std::string_view LexemView() const {
    if (Cut != nullptr) return Cut->View();
    return Text != nullptr ? std::string_view(*Text) : std::string_view();
  }

  const char* Lexem = nullptr;
  int Token = 0;
  int Index = 0;
  // The string that Lexem points into, or nil for a cut text.
  const std::string* Text = nullptr;
  // The cut text, nil for the others.
  TTokenText* Cut = nullptr;

 private:
  static const std::string& NoText();
};

}  // namespace XMLParser
