// The document lexer: one token of look-ahead for the document grammar.
#include <cstdint>

#include "XMLParser/dom/CharClasses.h"
#include "XMLParser/framework/WordCompare.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/parser/ParserState.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

// Character data can follow only the end of a tag or of other markup.
bool EndsMarkup(int token) {
  switch (token) {
    case tkTagClose:
    case tkEmptyTagClose:
    case tkCommentEnd:
    case tkPIEnd:
    case tkCDataEnd:
      return true;
    default:
      return false;
  }
}

constexpr std::uint32_t Bit(int token) { return 1u << (token - tkCommentStart); }

// The tokens after which text may follow, in one test.
bool OpensText(int token) {
  constexpr std::uint32_t tokens = Bit(tkCDataStart) | Bit(tkCommentStart) | Bit(tkTagClose) |
                                   Bit(tkEmptyTagClose) | Bit(tkCommentEnd) | Bit(tkPIEnd) | Bit(tkCDataEnd);
  const auto offset = static_cast<unsigned>(token - tkCommentStart);
  return offset < 32 && ((tokens >> offset) & 1) != 0;
}

}  // namespace

// A CDATA section keeps all of its characters; where white space is
// preserved, so do a comment and the text after markup.
bool TXMLParser::KeepsWhiteSpaceAfter(int previous) const {
  if (previous == tkCDataStart) return true;
  return PreservingWhiteSpace && (previous == tkCommentStart || EndsMarkup(previous));
}

// "<", names and ">" are most of the tokens, and are read first; "<" is
// markup wherever no comment or CDATA text follows.
void TXMLParser::LexAn() {
  AdvanceTokens();
  if (LexPIData()) return;
  const int previous = PreviousToken->Token;
  const char c = KeepsWhiteSpaceAfter(previous) ? CurrentBuffer->GetChar() : SkipWhiteSpace();
  CurrentChar = c;
  if (c == '<' && previous != tkCDataStart && previous != tkCommentStart) {
    SetDelimiterToken(STagToken());
  } else if (OpensText(previous)) {
    LexAfterMarkup(c, previous);
  } else if (HasClass(c, CharClass::NameStart)) {
    SetCutToken(tkName, CutName());
    NoteTargetRead(previous);
  } else if (c == '>') {
    SetDelimiterToken(tkTagClose);
  } else {
    LexCommonToken(c, false);
    NoteTargetRead(previous);
  }
}

// What LexAn reads after ">" or "/>", without asking what came before;
// white space that reaches the block's end takes LexAn's own path.
void TXMLParser::LexContent() {
  if (!LexContentInBlock()) LexAn();
}

void TXMLParser::LexContentAfter(int close) {
  if (LexContentInBlock()) return;
  AdvanceTokens();
  CurrentChar = close == tkEmptyTagClose ? '/' : '>';
  SetDelimiterToken(close);
  LexAn();
}

bool TXMLParser::LexContentInBlock() {
  TInputBuffer& input = *CurrentBuffer;
  const char* start = input.NextChars();
  int lines = 0;
  const char* at = PreservingWhiteSpace ? start : ScanWhite(start, lines);
  if (*at == EndMark || PIDataFollows()) return false;
  if (WatchesStandaloneSpace && at != start) NoteStandaloneSpace();
  LineNumber += lines;
  input.Skip(static_cast<int>(at + 1 - start));
  AdvanceTokens();
  const char c = *at;
  CurrentChar = c;
  if (c == '<') {
    SetDelimiterToken(STagToken());
  } else if (HasClass(c, CharClass::CharData)) {
    SetCutToken(tkText, CutCharData());
  } else {
    LexCommonToken(c, false);
  }
  return true;
}

// Character data runs up to a "<", which LexAn reads as markup after text.
void TXMLParser::LexAfterText() {
  TInputBuffer& input = *CurrentBuffer;
  if (*input.NextChars() != '<' || PIDataFollows()) {
    LexAn();
    return;
  }
  input.Skip(1);
  AdvanceTokens();
  CurrentChar = '<';
  SetDelimiterToken(STagToken());
}

int TXMLParser::ReadStartTag() {
  TInputBuffer& input = *CurrentBuffer;
  const char* from = input.NextChars();
  TStartTagScan& tag = State->StartTag;
  if (!HasClass(*from, CharClass::NameStart) || !tag.Read(from)) return 0;
  const int line = LineNumber;
  LineNumber = line + tag.LinesAfterName;
  AddElement(tag.Name, true);
  AddScannedAttributes(tag.Attributes, line);
  LineNumber = line + tag.Lines;
  input.Skip(static_cast<int>(tag.End - from));
  return tag.Empty ? tkEmptyTagClose : tkTagClose;
}

bool TXMLParser::ReadEndTag(std::string_view name) {
  TInputBuffer& input = *CurrentBuffer;
  const char* at = input.NextChars();
  const std::size_t length = name.size();
  // The character after the name stands in the block too.
  if (length == 0 || static_cast<std::size_t>(input.BlockEnd() - at) <= length) return false;
  if (!SameBytes(at, name.data(), length) || HasClass(at[length], CharClass::Name)) return false;
  int lines = 0;
  const char* close = ScanWhite(at + length, lines);
  if (*close != '>') return false;
  input.Skip(static_cast<int>(close + 1 - at));
  LineNumber += lines;
  return true;
}

void TXMLParser::LexAfterMarkup(char c, int previous) {
  if (previous == tkCDataStart) {
    SetTextToken(tkText, SplitCDSec());
  } else if (previous == tkCommentStart) {
    SetTextToken(tkText, SplitComment());
  } else if (HasClass(c, CharClass::CharData) && EndsMarkup(previous)) {
    SetCutToken(tkText, CutCharData());
  } else {
    LexCommonToken(c, false);
    NoteTargetRead(previous);
  }
}

}  // namespace XMLParser
