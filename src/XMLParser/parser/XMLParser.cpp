#include "XMLParser/parser/XMLParser.h"

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/NodeBlocks.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/LexerScopes.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLParserError.h"
#include "XMLParser/lexer/XMLStack.h"
#include "XMLParser/parser/AttributeIndex.h"
#include "XMLParser/parser/ParserState.h"

namespace XMLParser {

TXMLParser::TXMLParser(TComponent* owner)
    : TLexAnalyzer(owner),
      State(std::make_unique<TParserState>(this)),
      Attributes(std::make_unique<TAttributeIndex>()) {}

TXMLParser::~TXMLParser() = default;

// The lexer's question is answered here, beside the setting it reads: the
// lexer knows no parser.
bool TLexAnalyzer::StandardSyntax() const {
  return Document != nullptr && Document->Parser != nullptr && Document->Parser->StandardXML;
}

bool TLexAnalyzer::DecodesText() const {
  return Document != nullptr && Document->Parser != nullptr && Document->Parser->DecodeText;
}

bool TXMLParser::Parse(const std::string& fileName, TXMLDocument*& doc) {
  FileName = fileName;
  TFileStream stream(fileName, fmOpenRead | fmShareDenyNone);
  return ParseStream(&stream, doc);
}

// A stream has no file name, whatever the parser read before.
bool TXMLParser::Parse(TStream* stream, TXMLDocument*& doc) {
  FileName.clear();
  return ParseStream(stream, doc);
}

bool TXMLParser::ParseStream(TStream* stream, TXMLDocument*& doc) {
  if (doc == nullptr) {
    doc = new TXMLDocument();
  } else {
    doc->Clear();
  }
  Document = doc;
  State->BoundDocuments.Bind(doc);
  // A syntax or tree error leaves the caller an empty document and a fresh
  // exception with the same contents; other exceptions pass unchanged.
  try {
    // The tree is built at once: its nodes are cut from blocks.
    const TBlockCutting cutting;
    RunGrammar(stream);
  } catch (EXMLParserError& error) {
    // Entity content is replacement text: the parse that reads the
    // reference knows where it stands.
    if (ParserMode == 'd') PlaceError(error);
    doc->Clear();
    throw EXMLParserError(error.Message, error.FileName, error.LineNumber);
  } catch (const EDOMException& error) {
    doc->Clear();
    throw EDOMException(error.Code, error.Message);
  }
  return ValidateDocument ? Validate(doc) : true;
}

void TXMLParser::RunGrammar(TStream* stream) {
  TLexingScope lexing(*this);
  // Normalization tells this parser of undeclared entities while it reads.
  struct TReading {
    bool& Flag;
    ~TReading() { Flag = false; }
  };
  ReadingDocument = true;
  const TReading reading{ReadingDocument};
  const TContentFactsScope contentFacts(State->ContentFacts);
  // Entity content is replacement text, not a file.
  if (ParserMode == 'd') {
    NoteDecoding(StartInput(stream));
    InputStartsWithMarkup = !HasClass(*CurrentBuffer->NextChars(), CharClass::White);
  } else {
    CurrentBuffer->Init(stream);
  }
  Errors->Clear();
  ElementDepth = 0;
  SpaceScopes.clear();
  PreservingWhiteSpace = false;
  Document->PreserveWhiteSpace = PreserveWhiteSpace;
  ExternalDTDPending = false;
  WatchesStandaloneSpace = false;
  // Entity content is read where its reference stands, in scopes this
  // parse cannot see.
  CheckingNamespaces = Namespaces && ParserMode == 'd';
  State->StackLimit.reset();
  Attributes->Reset();
  Attributes->SetDeclarations(nullptr);
  if (ParserMode == 'd') {
    // Whatever the grammar makes of the early end, the cause is the byte.
    try {
      ParseDocument();
    } catch (const EXMLParserError&) {
      RefuseEndMarkByte();
      throw;
    }
    RefuseEndMarkByte();
  } else if (ParserMode == 'e') {
    ParseEntityContent();
  }
}

// A decoded document holds UTF-8, whatever its declaration says.
void TXMLParser::NoteDecoding(std::string encoding) {
  if (encoding.empty()) return;
  Document->TextEncoding = "UTF-8";
  Document->SourceEncoding = std::move(encoding);
}

// The byte with the end mark's code ends the input in lenient mode;
// StandardXML refuses it as the control character it is.
void TXMLParser::RefuseEndMarkByte() const {
  if (StandardXML && MainBuffer->EndedAtDataByte())
    Error(Format("Character code %d is not allowed in an XML document.", static_cast<int>(EndMark)));
}

void TXMLParser::ParseDocument() {
  LexAn();
  ParseProlog();
  if (CheckingNamespaces) NamespaceChecks.Start(Document->getDocumentType());
  ParseElement();
  if (CheckingNamespaces && NamespaceChecks.EntitiesMayHoldMarkup())
    NamespaceChecks.CheckTree(*Document->getDocumentElement());
  ParseMisc();
  // Nothing but comments, processing instructions and white space may
  // follow the document element.
  if (CurrentToken->Token != tkEndOfInput) GrammarMismatch();
}

// The content of a general entity, as the content of a synthetic element.
void TXMLParser::ParseEntityContent() {
  // Text at the very start counts as character data.
  SetDelimiterToken(tkTagClose);
  PreservingWhiteSpace = PreserveWhiteSpace;
  LexAn();
  // With StandardXML, replacement text read for a reference holds no text
  // declaration (an entity file's went with the file) and nothing but
  // content.
  const bool replacementText = StandardXML && ReferringDocument != nullptr;
  if (!replacementText) ParseTextDecl();
  Emit(evElementStart, "_root");
  ParseElCont();
  if (replacementText && CurrentToken->Token != tkEndOfInput) GrammarMismatch();
  OpenNodes->drop();
}

}  // namespace XMLParser
