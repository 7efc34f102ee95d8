// The recursive-descent rules of the document grammar.
#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/lexer/AttributeRule.h"
#include "XMLParser/lexer/LexerScopes.h"
#include "XMLParser/lexer/Tokens.h"
#include "XMLParser/lexer/XMLStack.h"
#include "XMLParser/parser/DTDParser.h"
#include "XMLParser/parser/ParserState.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

namespace {

// Names compared without regard to ASCII case; mostly they are equal.
bool SameNameIgnoringCase(std::string_view a, const std::string& b) {
  return a.size() == b.size() && (a == b || SameTextChars(a.data(), b.data(), a.size()));
}

// The text of an event that needs none.
const std::string& NoText() {
  static const std::string empty;
  return empty;
}

}  // namespace

void TXMLParser::MatchToken(int token) {
  if (CurrentToken->Token != token) GrammarMismatch();
  LexAn();
}

void TXMLParser::MatchText(const std::string& text) {
  if (!SameText(CurrentToken->LexemString(), text)) GrammarMismatch();
  LexAn();
}

void TXMLParser::GrammarMismatch() const {
  if (CurrentToken->Token == tkEndOfInput) Error("Unexpected end of file.");
  Error(Format("Illegal occurence of \"%s\"", CurrentToken->LexemString()));
}

void TXMLParser::ParseProlog() {
  ParseXMLDecl();
  ParseMisc();
  ParseDTDStag();
}

void TXMLParser::ParseXMLDecl() {
  if (CurrentToken->Token != tkXMLDeclStart) return;
  // XML has the declaration as the very first thing; the lenient mode lets
  // white space stand before it.
  if (StandardXML && !InputStartsWithMarkup) GrammarMismatch();
  MatchToken(tkXMLDeclStart);
  if (!ParseAttribute("version")) Error("XML declaration: version declaration required");
  CheckVersion(PreviousToken->LexemString());
  if (StandardXML) {
    if (ParseAttribute("encoding")) CheckEncodingName(PreviousToken->LexemString());
    if (ParseAttribute("standalone")) {
      const std::string& standalone = PreviousToken->LexemString();
      if (!SameText(standalone, "yes") && !SameText(standalone, "no")) {
        Error("Standalone declaration: incorrect attribute value");
      }
    }
  } else {
    // Any attribute goes; a repeated version replaces the first one, so it
    // must be as good.
    for (;;) {
      const bool version = CurrentToken->Token == tkName && SameText(CurrentToken->LexemString(), "version");
      if (!ParseAnyAttribute()) break;
      if (version) CheckVersion(PreviousToken->LexemString());
    }
  }
  MatchToken(tkPIEnd);
  Document->SetDeclaredStandalone(Document->getStandalone());
}

void TXMLParser::ParseMisc() {
  for (;;) {
    if (CurrentToken->Token == tkCommentStart) {
      ParseComment();
    } else if (CurrentToken->Token == tkPIStart) {
      ParsePI();
    } else {
      return;
    }
  }
}

void TXMLParser::ParseDTDStag() {
  if (CurrentToken->Token != tkDoctypeStart) return;
  MatchToken(tkDoctypeStart);
  MatchToken(tkName);
  Emit(evDoctype, PreviousToken->LexemString());
  if (CurrentToken->Token == tkName) ParseExternalId();
  if (CurrentToken->Token == '[') {
    MatchText("[");
    ParseInternalSubset();
    MatchText("]");
  }
  Emit(evDoctype, std::string());
  MatchToken(tkTagClose);
  ParseMisc();
}

// The DTD parser continues on this parser's input and hands it back, also
// when it fails.
void TXMLParser::ParseInternalSubset() { LendAnalyzerState<TDTDParser>(*this); }

void TXMLParser::ParseElement() {
  if (++ElementDepth > MaxElementDepth || (ElementDepth > ShallowDepth && StackLimitReached())) DepthError();
  if (CurrentToken->Token != tkStartTagOpen) GrammarMismatch();
  int close = ReadStartTag();
  const bool readWhole = close != 0;
  if (!readWhole) {
    MatchToken(tkStartTagOpen);
    MatchToken(tkName);
    AddElement(PreviousToken->LexemView(), true);
    ParseStartTagAttributes();
    close = CurrentToken->Token;
    if (close != tkEmptyTagClose && close != tkTagClose) GrammarMismatch();
  }
  // Both readers of the start tag meet here, with all its attributes known.
  if (CheckingNamespaces) NamespaceChecks.Enter(*HeadElement());
  if (close == tkTagClose) EnterContent();
  if (readWhole) {
    LexContentAfter(close);
  } else {
    LexContent();
  }
  if (close == tkEmptyTagClose) {
    Emit(evElementEnd, NoText());
  } else {
    ParseElCont();
    ParseEndTag();
  }
  if (CheckingNamespaces) NamespaceChecks.Leave();
  --ElementDepth;
}

// The shared attribute rule, with this parser's own lexer and tree building
// called directly.
void TXMLParser::ParseStartTagAttributes() {
  while (ParseAttributeOf(*this)) {
  }
}

// Finding the thread's stack costs a look at the process's memory map, so
// only documents that nest deeply pay for it, once per parse.
bool TXMLParser::StackLimitReached() {
  std::unique_ptr<TStackLimit>& limit = State->StackLimit;
  if (!limit) limit = std::make_unique<TStackLimit>(StackReserve);
  return limit->Reached();
}

void TXMLParser::DepthError() const {
  if (ElementDepth > MaxElementDepth)
    Error(Format("Elements nested deeper than %d levels.", MaxElementDepth));
  Error("Elements nested too deeply for the stack of this thread.");
}

// Without StandardXML the name may be left out: "</>" closes any element.
// The open element on top of the stack carries the start-tag name; mostly
// the input holds it as it stands, and the name is passed over unlexed.
void TXMLParser::ParseEndTag() {
  const std::string& openName = OpenNodes->getHead()->Name;
  if (CurrentToken->Token == tkEndTagOpen && ReadEndTag(openName)) {
    LeaveContent();
    Emit(evElementEnd, NoText());
    LexContentAfter(tkTagClose);
    return;
  }
  MatchToken(tkEndTagOpen);
  if (CurrentToken->Token == tkName || StandardXML) {
    MatchToken(tkName);
    if (!SameNameIgnoringCase(PreviousToken->LexemView(), openName)) {
      Error("Start-tag name does not match end-tag name");
    }
  }
  LeaveContent();
  Emit(evElementEnd, NoText());
  if (CurrentToken->Token != tkTagClose) GrammarMismatch();
  LexContent();
}

// xml:space="preserve" or "default" switches; any other value, or none,
// leaves the scope of the content around. The element's attributes are all
// it holds yet.
void TXMLParser::EnterContent() {
  const bool around = SpaceScopes.empty() ? PreserveWhiteSpace : PreservingWhiteSpace;
  SpaceScopes.push_back(PreservingWhiteSpace);
  PreservingWhiteSpace = around;
  const auto* element = static_cast<const TContainer*>(OpenNodes->getHead());
  for (const TXMLNode* node = element->Nodes->getFirst(); node != nullptr; node = node->NextNode) {
    if (node->Name.size() == 9 && node->Name == "xml:space") {
      if (node->Value == "preserve") PreservingWhiteSpace = true;
      if (node->Value == "default") PreservingWhiteSpace = false;
    }
  }
}

void TXMLParser::LeaveContent() {
  PreservingWhiteSpace = SpaceScopes.back();
  SpaceScopes.pop_back();
}

void TXMLParser::ParseElCont() {
  for (;;) {
    switch (CurrentToken->Token) {
      case tkCommentStart:
        ParseComment();
        break;
      case tkPIStart:
        ParsePI();
        break;
      case tkCDataStart:
        ParseCDSec();
        break;
      case tkStartTagOpen:
        ParseElement();
        break;
      case tkText:
      case tkAltText:
        LexAfterText();
        AddText(PreviousToken->LexemView());
        break;
      default:
        return;
    }
  }
}

void TXMLParser::ParseCDSec() {
  if (CurrentToken->Token != tkCDataStart) return;
  MatchToken(tkCDataStart);
  MatchToken(tkText);
  Emit(evCData, PreviousToken->LexemString());
  MatchToken(tkCDataEnd);
}

}  // namespace XMLParser
