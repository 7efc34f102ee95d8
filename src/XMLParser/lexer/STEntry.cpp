/*
 * Gives a zero-terminated lexeme as string or view, nil as empty; each SpelledText call overwrites
 * the string handed out before.
 */
#include "XMLParser/lexer/STEntry.h"

namespace XMLParser {

const std::string& TSTEntry::SpelledText() const {
  Spelled.assign(Lexem != nullptr ? Lexem : "");
  return Spelled;
}

std::string_view TSTEntry::SpelledView() const {
  return Lexem != nullptr ? std::string_view(Lexem) : std::string_view();
}

}  // namespace XMLParser
