/*
 * Measures a leading text declaration and has a small DTD parser check that piece alone, so a
 * length is returned only once it has parsed.
 */
#include "XMLParser/parser/TextDeclaration.h"

#include <memory>

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/lexer/LexerScopes.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/parser/DTDParser.h"

namespace XMLParser {

namespace {

// Reads one text declaration and nothing after it.
class TTextDeclarationReader : public TDTDParser {
 public:
  explicit TTextDeclarationReader(const std::string& fileName) : TDTDParser(nullptr) { FileName = fileName; }

  void Read(const std::string& declaration) {
    const TLexingScope lexing(*this);
    CurrentBuffer->InitOwned(std::make_unique<TStringStream>(declaration));
    LexAn();
    ParseTextDecl();
    // Anything left after the declaration is a mismatch.
    if (CurrentToken->Token != tkEndOfInput) MismatchError();
  }
};

}  // namespace

std::size_t TextDeclarationLength(const std::string& text, const std::string& fileName) {
  // White space must follow: "<?xml-stylesheet" has "-" at index 5 and yields 0.
  if (text.compare(0, 5, "<?xml") != 0 || text.size() < 6 || !HasClass(text[5], CharClass::White)) return 0;
  const std::size_t end = text.find("?>");
  // Without "?>" the whole text goes to the reader.
  const std::size_t length = end == std::string::npos ? text.size() : end + 2;
  TTextDeclarationReader(fileName).Read(text.substr(0, length));
  return length;
}

}  // namespace XMLParser
