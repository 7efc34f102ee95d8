#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace XMLParser {

// The text of one cut token (name, literal, character data...). While the
// characters stand in one block of the input it refers to them there, so the
// lexer copies nothing; a text cut across a block boundary, or one whose
// block is about to be overwritten, has a string of its own.
class TTokenText {
 public:
  // Storage for a text built character by character.
  std::string& Reset() {
    Chars = nullptr;
    Text.clear();
    return Text;
  }
  // Refers to length characters of the input.
  void Refer(const char* chars, std::size_t length) {
    Chars = chars;
    Length = length;
  }
  std::string_view View() const {
    return Chars != nullptr ? std::string_view(Chars, Length) : std::string_view(Text);
  }
  // The text as a string of its own (made on first use).
  const std::string& String() {
    if (Chars != nullptr) Own();
    return Text;
  }
  // The first character; zero-terminated only once the text has a string.
  const char* Data() const { return Chars != nullptr ? Chars : Text.c_str(); }
  // Takes a copy when the text refers into [begin, end).
  void KeepIfIn(const char* begin, const char* end) {
    if (Chars != nullptr && Chars >= begin && Chars < end) Own();
  }

 private:
  void Own() {
    Text.assign(Chars, Length);
    Chars = nullptr;
  }

  const char* Chars = nullptr;
  std::size_t Length = 0;
  std::string Text;
};

}  // namespace XMLParser
