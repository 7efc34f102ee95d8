#pragma once

#include <string>

#include "framework/Object.h"

namespace XMLParser {

// One token: its code, its text and the text's index in the symbol table.
// The text belongs to the symbol table (or is a static text), never to the
// entry, so entries can be copied freely.
class TSTEntry : public TObject {
public:
  TSTEntry() = default;
  // text nil means no lexeme (end of input).
  TSTEntry(int token, const std::string* text, int index) { SetValues(token, text, index); }

  void SetValues(int token, const std::string* text, int index) {
    Token = token;
    Text = text;
    Lexem = text != nullptr ? text->c_str() : nullptr;
    Index = index;
  }
  void Copy(const TSTEntry& source) { SetValues(source.Token, source.Text, source.Index); }
  // The lexeme as a string; empty when there is none.
  const std::string& LexemString() const { return Text != nullptr ? *Text : NoText(); }

  const char* Lexem = nullptr;
  int Token = 0;
  int Index = 0;
  // The string that Lexem points into.
  const std::string* Text = nullptr;

private:
  static const std::string& NoText();
};

}  // namespace XMLParser
