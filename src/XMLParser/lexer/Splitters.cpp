// The splitters: each cuts one token's text out of the current buffer.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/Delimiters.h"
#include "XMLParser/lexer/LexAnalyzer.h"
#include "XMLParser/lexer/RunScan.h"
#include "XMLParser/lexer/StartTagScan.h"
#include "XMLParser/lexer/Tokens.h"

namespace XMLParser {

namespace {

// The characters equal the upper-case keyword, ignoring ASCII case.
bool SameKeyword(const char* chars, const char* keyword) {
  for (std::size_t i = 0; keyword[i] != 0; ++i) {
    if (UpCase(chars[i]) != keyword[i]) return false;
  }
  return true;
}

constexpr auto LiteralStopsDouble = detail::MakeStopSet<'"'>();
constexpr auto LiteralStopsSingle = detail::MakeStopSet<'\''>();
constexpr auto CharDataStops = detail::MakeStopSet<'<'>();
constexpr auto CommentStops = detail::MakeStopSet<' ', '-', '\r'>();
constexpr auto CDSectionStops = detail::MakeStopSet<']', '\r'>();
constexpr auto PIDataStops = detail::MakeStopSet<'?', '\r'>();

}  // namespace

void TLexAnalyzer::ReadChars(char* chars, int count) {
  for (int i = 0; i < count; ++i) chars[i] = CurrentBuffer->GetChar();
}

void TLexAnalyzer::AppendRun(std::string& text, const std::array<bool, 256>& stops) {
  const char* start = CurrentBuffer->NextChars();
  const char* end = start;
  while (!stops[static_cast<unsigned char>(*end)]) ++end;
  text.append(start, static_cast<std::size_t>(end - start));
  CurrentBuffer->Skip(static_cast<int>(end - start));
}

void TLexAnalyzer::AppendNameChars(std::string& text) {
  TInputBuffer& input = *CurrentBuffer;
  for (;;) {
    const char* start = input.NextChars();
    const char* end = start;
    while (HasClass(*end, CharClass::Name)) ++end;
    text.append(start, static_cast<std::size_t>(end - start));
    input.Skip(static_cast<int>(end - start));
    const char c = input.GetChar();
    if (!HasClass(c, CharClass::Name)) {
      input.UnGetChar();
      return;
    }
    text += c;  // the name goes on after a block boundary
  }
}

int TLexAnalyzer::OtherSTagToken() {
  const char c1 = CurrentBuffer->GetChar();
  if (c1 == '!') return SplitDeclarationOpen();
  if (c1 == '/') return tkEndTagOpen;
  if (c1 == '?') {
    // Only "<?xml" and white space open a declaration: "<?xml-stylesheet"
    // is a processing instruction. XML writes it in lower case; the lenient
    // mode takes any case.
    char chars[4];
    ReadChars(chars, 4);
    const bool keyword = StandardSyntax() ? std::memcmp(chars, "xml", 3) == 0 : SameKeyword(chars, "XML");
    if (keyword && HasClass(chars[3], CharClass::White)) {
      CurrentBuffer->UnGetChar();
      return tkXMLDeclStart;
    }
    CurrentBuffer->UnGetChars(4);
    return tkPIStart;
  }
  CurrentBuffer->UnGetChar();
  return tkStartTagOpen;
}

namespace {

// The declarations' keywords after "<!" ("<!" and a letter among the
// delimiters); none begins another.
struct TDeclarationKeyword {
  const char* Keyword;
  int Token;
};

constexpr bool OpensDeclaration(const char* text) {
  return text[0] == '<' && text[1] == '!' && text[2] >= 'A' && text[2] <= 'Z';
}

constexpr std::size_t CountDeclarationKeywords() {
  std::size_t count = 0;
  for (const TDelimiter& delimiter : Delimiters) count += OpensDeclaration(delimiter.Text);
  return count;
}

constexpr std::array<TDeclarationKeyword, CountDeclarationKeywords()> MakeDeclarationKeywords() {
  std::array<TDeclarationKeyword, CountDeclarationKeywords()> keywords{};
  std::size_t count = 0;
  for (const TDelimiter& delimiter : Delimiters) {
    if (OpensDeclaration(delimiter.Text)) keywords[count++] = {delimiter.Text + 2, delimiter.Token};
  }
  return keywords;
}

constexpr auto DeclarationKeywords = MakeDeclarationKeywords();

}  // namespace

// Mostly a keyword that stands in the block follows, and is compared where
// it stands: a comparison ends at the first character that differs, at the
// latest at the end mark.
int TLexAnalyzer::SplitDeclarationOpen() {
  const char* at = CurrentBuffer->NextChars();
  for (const TDeclarationKeyword& keyword : DeclarationKeywords) {
    if (SameKeyword(at, keyword.Keyword)) {
      CurrentBuffer->Skip(static_cast<int>(std::strlen(keyword.Keyword)));
      return keyword.Token;
    }
  }
  return SplitOtherDeclarationOpen();
}

// After "<!": a comment, a CDATA or conditional section, or a declaration.
int TLexAnalyzer::SplitOtherDeclarationOpen() {
  char chars[8];
  chars[0] = CurrentBuffer->GetChar();
  if (chars[0] == '-') {
    if (CurrentBuffer->GetChar() == '-') return tkCommentStart;
    Error(Format("Wrong declaration (comment?): \"%s\".", "<!-"));
  }
  if (chars[0] == '[') {
    ReadChars(chars, 6);
    if (SameKeyword(chars, "CDATA[")) return tkCDataStart;
    CurrentBuffer->UnGetChars(6);
    return tkSectionStart;
  }
  ReadChars(chars + 1, 5);
  if (SameKeyword(chars, "ENTITY")) return tkEntityDeclStart;
  chars[6] = CurrentBuffer->GetChar();
  if (SameKeyword(chars, "DOCTYPE")) return tkDoctypeStart;
  if (SameKeyword(chars, "ELEMENT")) return tkElementDeclStart;
  if (SameKeyword(chars, "ATTLIST")) return tkAttlistDeclStart;
  chars[7] = CurrentBuffer->GetChar();
  if (SameKeyword(chars, "NOTATION")) return tkNotationDeclStart;
  Error(Format("Wrong declaration: \"%s\".", "<!"));
}

int TLexAnalyzer::ETagToken() {
  switch (CurrentChar) {
    case '-': {
      char chars[2];
      ReadChars(chars, 2);
      if (chars[0] == '-' && chars[1] == '>') return tkCommentEnd;
      Error("Illegal occurence of : \"--\".");
    }
    case '/':
      if (CurrentBuffer->GetChar() == '>') return tkEmptyTagClose;
      Error("Illegal occurence of : \"/\".");
    case '?':
      if (CurrentBuffer->GetChar() == '>') return tkPIEnd;
      CurrentBuffer->UnGetChar();
      return '?';
    case ']':
      if (CurrentBuffer->GetChar() != ']') {
        CurrentBuffer->UnGetChar();
        return ']';
      }
      if (CurrentBuffer->GetChar() == '>') return tkCDataEnd;
      Error("Illegal occurence of : \"]]\".");
    default:
      return tkTagClose;
  }
}

namespace {

// A '#' keyword by its first letter, and the rest of it.
struct THashKeyword {
  char Letter;
  std::string_view Rest;
  int Token;
};

constexpr std::size_t CountHashKeywords() {
  std::size_t count = 0;
  for (const TDelimiter& delimiter : Delimiters) count += delimiter.Text[0] == '#';
  return count;
}

constexpr std::array<THashKeyword, CountHashKeywords()> MakeHashKeywords() {
  std::array<THashKeyword, CountHashKeywords()> keywords{};
  std::size_t count = 0;
  for (const TDelimiter& delimiter : Delimiters) {
    if (delimiter.Text[0] == '#')
      keywords[count++] = {delimiter.Text[1], delimiter.Text + 2, delimiter.Token};
  }
  return keywords;
}

constexpr auto HashKeywords = MakeHashKeywords();

}  // namespace

// The '#' keywords differ in their first letter, which picks the one to
// read; mostly it stands in the block and is compared there, as in
// SplitDeclarationOpen.
int TLexAnalyzer::PredefinedToken() {
  const char* at = CurrentBuffer->NextChars();
  for (const THashKeyword& keyword : HashKeywords) {
    if (UpCase(*at) == keyword.Letter && SameKeyword(at + 1, keyword.Rest.data())) {
      CurrentBuffer->Skip(static_cast<int>(keyword.Rest.size()) + 1);
      return keyword.Token;
    }
  }
  const char letter = CurrentBuffer->GetChar();
  for (const THashKeyword& keyword : HashKeywords) {
    if (UpCase(letter) != keyword.Letter) continue;
    const char* rest = keyword.Rest.data();
    const int length = static_cast<int>(keyword.Rest.size());
    char chars[8];
    ReadChars(chars, length);
    if (SameKeyword(chars, rest)) return keyword.Token;
    if (keyword.Token == tkImplied) Error("Unsupported keyword");
    // The end mark never belongs to the text shown.
    std::string text = std::string("#") + letter + std::string(chars, length);
    text.erase(std::min(text.find(EndMark), text.size()));
    Error(Format("Unsupported keyword: \"%s\".", text));
  }
  Error(Format("Wrong declaration: \"%s\".", "#"));
}

const std::string& TLexAnalyzer::SplitSTag() { return DelimiterText(STagToken()); }

const std::string& TLexAnalyzer::SplitETag() { return DelimiterText(ETagToken()); }

const std::string& TLexAnalyzer::SplitPredefined() { return DelimiterText(PredefinedToken()); }

TTokenText& TLexAnalyzer::CutName() {
  // CurrentChar is the character just read, so the name starts in the block
  // right before the next character.
  const char* start = CurrentBuffer->NextChars() - 1;
  const char* end = ScanNameChars(start + 1);
  const auto length = static_cast<std::size_t>(end - start);
  CurrentBuffer->Skip(static_cast<int>(length) - 1);
  TTokenText& cut = SymbolTable->NewCut();
  if (*end == EndMark) return CutNameAcrossBlocks(cut, start, length);
  cut.Refer(start, length);
  return cut;
}

// Out of line, so that the usual name pays nothing for it.
TTokenText& TLexAnalyzer::CutNameAcrossBlocks(TTokenText& cut, const char* start, std::size_t length) {
  std::string& text = cut.Reset();
  text.append(start, length);
  AppendNameChars(text);
  return cut;
}

// A literal's text never holds its quote, so the literal tokens read it the
// same way in every lexer that reads literals.
bool TLexAnalyzer::LexAttributeValue() {
  if (TargetRead) return false;
  TInputBuffer& input = *CurrentBuffer;
  int lines = 0;
  std::string_view value;
  const char* end = ScanAssignedValue(input.NextChars(), lines, value);
  if (end == nullptr) return false;
  TTokenText& cut = SymbolTable->NewCut();
  cut.Refer(value.data(), value.size());
  SetCutToken(tkLiteral, cut);
  CurrentChar = end[-1];
  const char* next = ScanWhite(end, lines);
  input.Skip(static_cast<int>(next - input.NextChars()));
  LineNumber += lines;
  return true;
}

TTokenText& TLexAnalyzer::CutLiteral() {
  const char quote = CurrentChar;
  const auto& stops = quote == '"' ? LiteralStopsDouble : LiteralStopsSingle;
  TTokenText& cut = SymbolTable->NewCut();
  const char* start = CurrentBuffer->NextChars();
  const char* end = ScanToQuote(start, quote, LineNumber);
  const auto length = static_cast<std::size_t>(end - start);
  CurrentBuffer->Skip(static_cast<int>(length));
  if (*end == quote) {
    CurrentBuffer->Skip(1);
    cut.Refer(start, length);
    return cut;
  }
  std::string& text = cut.Reset();  // a block boundary or the end
  text.append(start, length);
  for (;;) {
    AppendRun(text, stops);
    const char c = CurrentBuffer->GetChar();
    if (c == quote) return cut;
    if (c == EndMark) Error("Unexpected end of file.");
    if (c == '\n') ++LineNumber;
    text += c;
  }
}

TTokenText& TLexAnalyzer::CutCharData() {
  TTokenText& cut = SymbolTable->NewCut();
  if (CurrentChar == '\n') ++LineNumber;
  // CurrentChar is the character just read, so the text starts in the block
  // right before the next character.
  const char* start = CurrentBuffer->NextChars() - 1;
  const char* end = ScanToStop<'<'>(start + 1, LineNumber);
  const auto length = static_cast<std::size_t>(end - start);
  CurrentBuffer->Skip(static_cast<int>(length) - 1);
  if (*end == '<') {
    cut.Refer(start, length);
    return cut;
  }
  std::string& text = cut.Reset();  // a block boundary or the end
  text.append(start, length);
  for (;;) {
    const char c = CurrentBuffer->GetChar();
    if (c == '<' || c == EndMark) {
      CurrentBuffer->UnGetChar();
      return cut;
    }
    if (c == '\n') ++LineNumber;
    text += c;
    AppendRun(text, CharDataStops);
  }
}

const std::string& TLexAnalyzer::SplitName() { return CutName().String(); }

const std::string& TLexAnalyzer::SplitLiteral() { return CutLiteral().String(); }

const std::string& TLexAnalyzer::SplitCharData() { return CutCharData().String(); }

std::string& TLexAnalyzer::SplitComment() {
  std::string& text = SymbolTable->NewText();
  char previous = 0;
  char c = CurrentChar;
  for (;;) {
    switch (c) {
      case ' ':
        // Outside preserved white space a run of blanks counts once.
        if (previous != ' ' || PreservingWhiteSpace) text += c;
        break;
      case '-': {
        const char next = CurrentBuffer->GetChar();
        if (next == '-') {
          if (CurrentBuffer->GetChar() != '>') Error("Comment contains wrong entry \"--\"");
          CurrentBuffer->UnGetChars(3);
          return text;
        }
        CurrentBuffer->UnGetChar();
        text += c;
        break;
      }
      case EndMark:
        Error("Comment does not have a matching end-tag.");
      case '\n':
        ++LineNumber;
        text += c;
        break;
      case '\r':
        c = LineEndAfterReturn();
        if (c != 0) text += c;
        break;
      default:
        text += c;
    }
    previous = c;
    const std::size_t before = text.size();
    AppendRun(text, CommentStops);
    if (text.size() != before) previous = text.back();
    c = CurrentBuffer->GetChar();
  }
}

// XML reads CR LF and a lone CR as one LF: the LF of a pair is read as the
// next character (0 here), a lone CR becomes one.
char TLexAnalyzer::LineEndAfterReturn() {
  const char next = CurrentBuffer->GetChar();
  CurrentBuffer->UnGetChar();
  return next == '\n' ? 0 : '\n';
}

// A CR becomes the line feed it stands for (nothing before a line feed);
// every other character, a NUL included, is appended as read.
void TLexAnalyzer::AppendCharacter(std::string& text, char c) {
  if (c != '\r') {
    text += c;
  } else if (LineEndAfterReturn() != 0) {
    text += '\n';
  }
}

std::string& TLexAnalyzer::SplitPIData() {
  std::string& text = SymbolTable->NewText();
  char c = CurrentChar;
  for (;;) {
    if (c == '?') {
      if (CurrentBuffer->GetChar() == '>') {
        CurrentBuffer->UnGetChars(2);
        return text;
      }
      CurrentBuffer->UnGetChar();
    } else if (c == EndMark) {
      Error("Unexpected end of file.");
    } else if (c == '\n') {
      ++LineNumber;
    }
    AppendCharacter(text, c);
    AppendRun(text, PIDataStops);
    c = CurrentBuffer->GetChar();
  }
}

std::string& TLexAnalyzer::SplitCDSec() {
  std::string& text = SymbolTable->NewText();
  char c = CurrentChar;
  for (;;) {
    if (c == ']') {
      char chars[2];
      ReadChars(chars, 2);
      if (chars[0] == ']' && chars[1] == '>') {
        CurrentBuffer->UnGetChars(3);
        return text;
      }
      CurrentBuffer->UnGetChars(2);
    } else if (c == EndMark) {
      Error("CDSection does not have a matching end-tag.");
    } else if (c == '\n') {
      ++LineNumber;
    }
    AppendCharacter(text, c);
    AppendRun(text, CDSectionStops);
    c = CurrentBuffer->GetChar();
  }
}

}  // namespace XMLParser
