#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "XMLParser/framework/Component.h"
#include "XMLParser/lexer/AnalyzerState.h"
#include "XMLParser/lexer/Delimiters.h"
#include "XMLParser/lexer/InputBuffer.h"
#include "XMLParser/lexer/STEntry.h"
#include "XMLParser/lexer/SymTab.h"
#include "XMLParser/lexer/Tokens.h"

namespace XMLParser {

class EXMLParserError;
class TEntityInputs;
class TXMLDocument;
class TXMLStack;

// Base of the document, DTD and content-model parsers: the lexing objects of
// one parse, the matching primitives, the splitters that cut token texts out
// of the input and the sub-parsers the grammars share.
class TLexAnalyzer : public TComponent, public TAnalyzerState {
 public:
  explicit TLexAnalyzer(TComponent* owner);
  ~TLexAnalyzer() override;

  // Creates / frees the lexing objects of one parse.
  void Init();
  void Finalize();

  void GetAnalyzerState(TAnalyzerState& state) const;
  void SetAnalyzerState(const TAnalyzerState& state);
  void ChangeBuffers();
  // Makes the stream the input of the current buffer, from its beginning and
  // past a byte order mark, decoded into UTF-8 where FindInputEncoding (see
  // TextStart.h) says so. For documents and DTD files. Returns the name of
  // the encoding decoded, or the empty string when the bytes are read as
  // they stand.
  std::string StartInput(TStream* stream);
  int GetLineNumber() const { return LineNumber; }

  virtual void Match(int token);
  virtual void Match(const std::string& text);
  virtual void Match(int token1, int token2);
  void RMatch(int token);
  void RMatch(const std::string& text);
  void RMatch(int token1, int token2);
  bool Equal(int current, int expected);
  bool Equal(const std::string& current, const std::string& expected);
  void SkipEmpty();

  virtual void LexAn() = 0;
  virtual void Emit(int code, const std::string& text) = 0;
  virtual void Emit(int code, const std::string& first, const std::string& second) = 0;
  // Emit(evAttribute, name, value) from the token records of the name and
  // the value; a parser that can take the texts as they stand overrides it.
  virtual void EmitAttribute(const TSTEntry& name, const TSTEntry& value);

  // Sub-parsers shared by the document and DTD grammars.
  void ParseComment();
  void ParsePI();
  void ParseExternalId();
  bool ParseAttribute(const std::string& name);
  // ParseAttribute for whatever name is current.
  bool ParseAnyAttribute();
  void ParseTextDecl();
  void ParseReference();

  // Splitters. Each starts from CurrentChar (already consumed), puts back
  // what belongs to the next token and returns the text of what it cut: the
  // delimiter splitters the delimiter's text in the symbol table (a one-
  // character text for a '?' or ']' that begins no delimiter), the others the
  // cut text, which lives in the symbol table's text storage. The Cut forms
  // leave a text that stands in one block of the input where it is, and the
  // Token forms give the delimiter's token code, for the lexers' own use.
  const std::string& SplitSTag();
  const std::string& SplitETag();
  const std::string& SplitPredefined();
  const std::string& SplitName();
  const std::string& SplitLiteral();
  const std::string& SplitCharData();
  TTokenText& CutName();
  TTokenText& CutLiteral();
  TTokenText& CutCharData();
  std::string& SplitComment();
  // Processing-instruction data: every character up to the next "?>",
  // which is left unread.
  std::string& SplitPIData();
  std::string& SplitCDSec();
  // After a CR: the LF it stands for, or 0 when an LF follows it.
  char LineEndAfterReturn();
  // Appends c to the text of a split, a CR as the line end it stands for.
  void AppendCharacter(std::string& text, char c);

  // The reading position (CurrentBuffer, MainBuffer, SecondBuffer, Entities,
  // SymbolTable, PreviousToken, CurrentToken, CurrentChar, OpenNodes,
  // LineNumber, FileName) comes from TAnalyzerState.
  TXMLDocument* Document = nullptr;

 protected:
  // Whether the content being read keeps its white space (the parser's
  // PreserveWhiteSpace, or xml:space): texts keep their leading white
  // space, white space between tags is text, comments are kept exactly.
  bool PreservingWhiteSpace = false;

  // The delimiter splitters' token codes ('?' and ']' for those characters
  // alone).
  int STagToken() {
    // Start and end tags without a look back.
    const char next = *CurrentBuffer->NextChars();
    if (HasClass(next, CharClass::NameStart)) return tkStartTagOpen;
    if (next != '/') return OtherSTagToken();
    CurrentBuffer->Skip(1);
    return tkEndTagOpen;
  }
  int ETagToken();
  int PredefinedToken();
  // Gives an error raised without a line (by normalization, entity expansion
  // or the tree, which know no place) the line where the reader stands and
  // FileName.
  void PlaceError(EXMLParserError& error) const;
  // Raises EXMLParserError with the message, FileName and LineNumber.
  [[noreturn]] void Error(const std::string& message) const;
  // Format("Illegal occurence of \"%s\"", current lexeme), or "Unexpected
  // end of file." when the main input has ended.
  [[noreturn]] void MismatchError() const;
  // The end of every Match after the next token was read: when replacement
  // text is used up, back to the text around it.
  void ReturnFromReplacementText() {
    if (CurrentToken->Token == tkEndOfInput && CurrentBuffer != MainBuffer) ReturnFromReplacementTexts();
  }
  // For the DTD lexers, after a token was cut: whether it stands for no
  // token of its own, so that the next one must be cut. That is so at the
  // end of a replacement text (reading goes on in the text around it) and,
  // where references are read everywhere, at a parameter-entity reference
  // (reading goes on in its replacement text).
  bool CrossesEntityBoundary() {
    const int token = CurrentToken->Token;
    return (token == tkEndOfInput || token == '%') && CrossesAtEndOrReference();
  }
  // The attribute rule, name "=" literal, for whatever name is current;
  // false when no name is. Lexer is the concrete parser, so one whose LexAn
  // and EmitAttribute are final has them called without dispatch (start
  // tags are mostly attributes). Defined in lexer/AttributeRule.h.
  template <typename Lexer>
  static bool ParseAttributeOf(Lexer& lexer);
  // After an attribute name: when white space, "=", white space and a whole
  // literal follow in the current block, makes the literal the current token
  // as the lexer would have read it through the "=" token, and returns true;
  // else reads nothing. The white space after the literal in the block is
  // passed too (and counted): the next token, read at once, would skip it.
  bool LexAttributeValue();
  // Makes the replacement text of the named parameter entity the input, for
  // a caller that has matched the name and stands at the ";". An undeclared
  // entity raises when required, else gives no text.
  void EnterParameterEntity(const std::string& name, bool required);
  // The same without reading a token: the next one is cut from the text.
  void OpenParameterEntity(const std::string& name, bool required);
  // Closes the innermost replacement text.
  void CloseParameterEntity();
  // The text the current token stands in (TEntityInputs::CurrentText).
  std::uint32_t CurrentText() const;
  // For markup that began in the text opened and must end in it: where the
  // current token stands in another text, the finding goes to the document
  // type's ReadFindings (a validity error, not a syntax error). finding
  // makes its text, only then: most markup begins and ends in one text.
  template <class MakeFinding>
  void NoteNesting(std::uint32_t opened, MakeFinding&& finding) {
    if (opened != CurrentText()) AddReadFinding(finding());
  }
  void AddReadFinding(const std::string& finding);

  // Skips blanks, tabs, carriage returns and line feeds (counting these)
  // and returns the first other character.
  char SkipWhiteSpace() {
    const char c = CurrentBuffer->GetChar();
    return HasClass(c, CharClass::White) ? SkipWhiteSpaceAfter(c) : c;
  }
  // The token rules both document and DTD lexers share: '#' keywords,
  // closing delimiters, literals, names, the end of input and single
  // characters. With nameTokens a run of name characters that starts with
  // no name-start character is a tkNameToken, else it is single characters.
  void LexCommonToken(char c, bool nameTokens);
  // The token after a processing instruction's target is its data: the
  // lexers call this first, and lex as usual when it returns false. A
  // token must be lexed in between (it tells whether a target was read).
  bool LexPIData() {
    if (!TargetRead) return false;
    TargetRead = false;
    LexPIDataToken();
    return true;
  }
  // Whether the next token is a processing instruction's data.
  bool PIDataFollows() const { return TargetRead; }
  void NoteTargetRead(int previous) { TargetRead = previous == tkPIStart && CurrentToken->Token == tkName; }

  // The token just read becomes the previous one, and the next one is read
  // into the other record: records are swapped, never copied.
  void AdvanceTokens() { std::swap(PreviousToken, CurrentToken); }
  void SetDelimiterToken(int token) {
    const int index = DelimiterIndex(token);
    CurrentToken->SetText(token, SymbolTable->FixedText(index), index);
  }
  void SetTextToken(int token, const std::string& text);
  void SetCutToken(int token, TTokenText& cut) { CurrentToken->SetCut(token, &cut); }
  void SetCharToken(char c);
  // The text of a delimiter token, or of a one-character token.
  const std::string& DelimiterText(int token) const;
  void SetEndToken();

  // Whether the document being read is read with StandardXML (defined in
  // parser/XMLParser.cpp, beside that setting).
  bool StandardSyntax() const;
  // Whether the document being read is decoded from its declared encoding
  // (TXMLParser::DecodeText; defined beside StandardSyntax).
  bool DecodesText() const;

  // With StandardSyntax, a raw control character (but tab, line feed and
  // carriage return), which is no XML character, raises.
  void RefuseControlCharacters(std::string_view text) const {
    if (StandardSyntax()) RefuseControls(text);
  }
  // The same whatever the syntax.
  void RefuseControls(std::string_view text) const;

  // The version value of an XML or text declaration must be "1.0".
  void CheckVersion(const std::string& value) const;
  // With StandardXML, an encoding value must be an encoding name: a letter,
  // then letters, digits, '.', '_' and '-'.
  void CheckEncodingName(const std::string& value) const;

 private:
  // SkipWhiteSpace once white space was read.
  char SkipWhiteSpaceAfter(char c);
  // Reads count characters into chars.
  void ReadChars(char* chars, int count);
  int SplitDeclarationOpen();
  // SplitDeclarationOpen for what is no declaration keyword standing in the
  // block.
  int SplitOtherDeclarationOpen();
  // STagToken for what is no start or end tag (or stands at a block
  // boundary).
  int OtherSTagToken();
  // Whether "->" follows the '-' just read; reads nothing.
  bool CommentEndFollows();
  // Appends to text the characters before the next stop character (which
  // is left unread); the characters after a block boundary are not taken.
  void AppendRun(std::string& text, const std::array<bool, 256>& stops);
  void AppendNameChars(std::string& text);
  // CutName for a name that reaches a block boundary (or the end).
  TTokenText& CutNameAcrossBlocks(TTokenText& cut, const char* start, std::size_t length);
  bool MatchesToken(int token) const { return CurrentToken->Token == token; }
  bool MatchesText(const std::string& text) const;
  bool ConsumeOrResolve(bool fits);
  // ReturnFromReplacementText once a replacement text is used up.
  void ReturnFromReplacementTexts();
  // CrossesEntityBoundary for the end of input or a '%'.
  bool CrossesAtEndOrReference();
  void LexPIDataToken();

  bool TargetRead = false;
  // The name of the attribute being parsed, kept from its token until the
  // attribute is emitted (one record for every attribute).
  TSTEntry AttributeName;
};

}  // namespace XMLParser
