// Conditional sections of external DTD text: INCLUDE sections are read as
// if their declarations stood there, IGNORE sections are skipped whole.
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/InputBuffer.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/parser/DTDParser.h"

namespace XMLParser {

// The keyword may come from a parameter-entity reference like any other
// token of external DTD text.
void TDTDParser::ParseConditionalSect() {
  if (!Entities->ReadsReferencesEverywhere())
    Error("Conditional sections are not allowed in the internal subset.");
  const std::uint32_t opened = CurrentText();
  Match(tkSectionStart);
  const bool include = CurrentToken->Token == tkName && SameText(CurrentToken->LexemString(), "INCLUDE");
  if (!include && !(CurrentToken->Token == tkName && SameText(CurrentToken->LexemString(), "IGNORE")))
    MismatchError();
  Match(tkName);
  if (CurrentToken->Token != '[') MismatchError();
  const auto finding = [] {
    return std::string("[DTD]: A conditional section begins and ends in different parameter-entity texts.");
  };
  // Noted once per section, at its "[" or else at its "]]>".
  const bool bracketElsewhere = opened != CurrentText();
  NoteNesting(opened, finding);
  if (include) {
    Match('[');
    ParseDTDContent();
    if (!bracketElsewhere) NoteNesting(opened, finding);
    Match(tkCDataEnd);
  } else {
    SkipIgnoredSection();
    LexAn();
  }
}

void TDTDParser::SkipIgnoredSection() {
  int depth = 1;
  char before = 0;
  char last = 0;
  int lines = 0;
  while (depth > 0) {
    const char c = CurrentBuffer->GetChar();
    if (c == EndMark) {
      LineNumber += lines;
      Error("Unexpected end of file.");
    }
    lines += c == '\n';
    if (before == '<' && last == '!' && c == '[') {
      ++depth;
      last = 0;  // "<![[" opens one section, not two
    } else if (before == ']' && last == ']' && c == '>') {
      --depth;
      last = 0;
    } else {
      before = last;
      last = c;
      continue;
    }
    before = 0;
  }
  LineNumber += lines;
}

}  // namespace XMLParser
