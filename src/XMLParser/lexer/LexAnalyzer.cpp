#include "XMLParser/lexer/LexAnalyzer.h"

#include <array>
#include <memory>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/framework/ByteScan.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/DecodingStream.h"
#include "XMLParser/lexer/Delimiters.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/RunScan.h"
#include "XMLParser/lexer/TextStart.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/lexer/XMLStack.h"

namespace XMLParser {

TLexAnalyzer::TLexAnalyzer(TComponent* owner) : TComponent(owner) { LineNumber = 1; }

// The lexing objects are freed by Finalize only: a lexer that adopted
// another lexer's state holds objects it does not own.
TLexAnalyzer::~TLexAnalyzer() = default;

// Every object is held by an owned pointer until all are made and the
// symbol table is filled, so an exception midway frees what was made.
void TLexAnalyzer::Init() {
  auto mainBuffer = std::make_unique<TInputBuffer>();
  auto secondBuffer = std::make_unique<TInputBuffer>();
  auto symbolTable = std::make_unique<TSymTab>();
  auto entities = std::make_unique<TEntityInputs>(secondBuffer.get(), symbolTable.get());
  auto currentToken = std::make_unique<TSTEntry>(0, nullptr, 0);
  auto previousToken = std::make_unique<TSTEntry>(0, nullptr, 0);
  auto openNodes = std::make_unique<TXMLStack>();
  mainBuffer->ReuseListener = symbolTable.get();
  secondBuffer->ReuseListener = symbolTable.get();
  for (const TDelimiter& delimiter : Delimiters) symbolTable->Insert(delimiter.Text, delimiter.Token);
  MainBuffer = mainBuffer.release();
  SecondBuffer = secondBuffer.release();
  CurrentBuffer = MainBuffer;
  SymbolTable = symbolTable.release();
  Entities = entities.release();
  CurrentToken = currentToken.release();
  PreviousToken = previousToken.release();
  OpenNodes = openNodes.release();
  LineNumber = 1;
  TargetRead = false;
}

void TLexAnalyzer::Finalize() {
  delete Entities;
  Entities = nullptr;
  delete MainBuffer;
  delete SecondBuffer;
  delete SymbolTable;
  delete OpenNodes;
  delete CurrentToken;
  delete PreviousToken;
  MainBuffer = SecondBuffer = CurrentBuffer = nullptr;
  SymbolTable = nullptr;
  OpenNodes = nullptr;
  CurrentToken = PreviousToken = nullptr;
}

void TLexAnalyzer::GetAnalyzerState(TAnalyzerState& state) const { state = *this; }

void TLexAnalyzer::SetAnalyzerState(const TAnalyzerState& state) {
  static_cast<TAnalyzerState&>(*this) = state;
}

void TLexAnalyzer::ChangeBuffers() {
  CurrentBuffer = CurrentBuffer == MainBuffer ? SecondBuffer : MainBuffer;
}

std::string TLexAnalyzer::StartInput(TStream* stream) {
  CurrentBuffer->Init(stream);
  const std::string_view start(CurrentBuffer->FirstBlock, static_cast<std::size_t>(CurrentBuffer->BytesRead));
  TInputEncoding encoding = FindInputEncoding(start, DecodesText(), FileName);
  if (encoding.Name.empty()) {
    CurrentBuffer->Skip(static_cast<int>(encoding.MarkLength));
  } else {
    CurrentBuffer->InitOwned(std::make_unique<TDecodingStream>(stream, encoding, FileName));
    CheckDeclaredEncoding(
        std::string_view(CurrentBuffer->FirstBlock, static_cast<std::size_t>(CurrentBuffer->BytesRead)),
        encoding.Name, FileName);
  }
  return std::move(encoding.Name);
}

std::uint32_t TLexAnalyzer::CurrentText() const { return Entities->CurrentText(); }

void TLexAnalyzer::AddReadFinding(const std::string& finding) {
  TDocumentType* documentType = Document != nullptr ? Document->getDocumentType() : nullptr;
  if (documentType != nullptr) documentType->ReadFindings.push_back(finding);
}

void TLexAnalyzer::PlaceError(EXMLParserError& error) const {
  if (error.LineNumber != 0) return;
  error.LineNumber = LineNumber;
  error.FileName = FileName;
}

namespace {

// Every byte below 32 is a candidate; tab, line feed and carriage return
// among them are XML characters.
constexpr TByteSet<true, 0> ControlCandidates{std::array<char, 0>{}};

// The first byte of [at, end) that is no XML character for being a control
// code, or end when there is none.
const char* FindControl(const char* at, const char* end) {
  while ((at = ControlCandidates.findFirst(at, end)) != end && (*at == '\t' || *at == '\n' || *at == '\r'))
    ++at;
  return at;
}

}  // namespace

void TLexAnalyzer::RefuseControls(std::string_view text) const {
  const char* end = text.data() + text.size();
  const char* control = FindControl(text.data(), end);
  if (control != end) {
    Error(Format("Character code %d is not allowed in an XML document.",
                 static_cast<int>(static_cast<unsigned char>(*control))));
  }
}

void TLexAnalyzer::Error(const std::string& message) const {
  throw EXMLParserError(message, FileName, LineNumber);
}

void TLexAnalyzer::MismatchError() const {
  if (CurrentToken->Token == tkEndOfInput && CurrentBuffer == MainBuffer) Error("Unexpected end of file.");
  Error(Format("Illegal occurence of \"%s\"", CurrentToken->LexemString()));
}

// Runs are scanned where they stand in the block; only a block boundary
// (or the end) takes the reader's slow path.
char TLexAnalyzer::SkipWhiteSpaceAfter(char c) {
  TInputBuffer& input = *CurrentBuffer;
  const char* start = input.NextChars();
  int lines = c == '\n';
  const char* at = ScanWhite(start, lines);
  LineNumber += lines;
  input.Skip(static_cast<int>(at - start));
  if (*at == EndMark) return SkipWhiteSpace();
  input.Skip(1);
  return *at;
}

void TLexAnalyzer::SetTextToken(int token, const std::string& text) {
  CurrentToken->SetText(token, &text, -1);
}

namespace {

// The text of each one-character token.
const std::array<std::string, 256> CharTexts = [] {
  std::array<std::string, 256> table;
  for (int i = 1; i < 256; ++i) table[i] = std::string(1, static_cast<char>(i));
  return table;
}();

const std::string& CharText(unsigned char code) { return CharTexts[code]; }

}  // namespace

void TLexAnalyzer::SetCharToken(char c) {
  const unsigned char code = static_cast<unsigned char>(c);
  CurrentToken->SetText(code, &CharText(code), -1);
}

const std::string& TLexAnalyzer::DelimiterText(int token) const {
  if (token < 256) return CharText(static_cast<unsigned char>(token));
  return *SymbolTable->FixedText(DelimiterIndex(token));
}

void TLexAnalyzer::SetEndToken() { CurrentToken->SetValues(tkEndOfInput, nullptr, -1); }

// XML asks for white space between the target and the data; the lenient
// mode does without, as it always has.
void TLexAnalyzer::LexPIDataToken() {
  char c = CurrentBuffer->GetChar();
  const bool spaced = HasClass(c, CharClass::White);
  if (spaced) c = SkipWhiteSpaceAfter(c);
  CurrentChar = c;
  const std::string& data = SplitPIData();
  if (!spaced && !data.empty() && StandardSyntax()) Error(Format("Illegal occurence of \"%s\"", data));
  SetTextToken(tkText, data);
}

bool TLexAnalyzer::CommentEndFollows() {
  const char first = CurrentBuffer->GetChar();
  const char second = CurrentBuffer->GetChar();
  CurrentBuffer->UnGetChars(2);
  return first == '-' && second == '>';
}

void TLexAnalyzer::LexCommonToken(char c, bool nameTokens) {
  // Names are the most frequent; no character of the rules below begins one.
  if (HasClass(c, CharClass::NameStart)) {
    SetCutToken(tkName, CutName());
    return;
  }
  // A name token may begin with '-' where "-->" cannot stand.
  if (c == '-' && nameTokens && !CommentEndFollows()) {
    SetCutToken(tkNameToken, CutName());
    return;
  }
  switch (c) {
    case '#':
      SetDelimiterToken(PredefinedToken());
      return;
    case '-':
    case '/':
    case '>':
    case '?':
    case ']': {
      const int token = ETagToken();
      if (token == '?' || token == ']') {
        SetCharToken(c);
      } else {
        SetDelimiterToken(token);
      }
      return;
    }
    case '\'':
    case '"':
      SetCutToken(tkLiteral, CutLiteral());
      return;
    case EndMark:
      SetEndToken();
      return;
    default:
      break;
  }
  if (nameTokens && HasClass(c, CharClass::Name)) {
    SetCutToken(tkNameToken, CutName());
  } else {
    SetCharToken(c);
  }
}

}  // namespace XMLParser
