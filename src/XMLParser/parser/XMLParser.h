#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/catalog/XMLCatalog.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/lexer/LexAnalyzer.h"
#include "XMLParser/parser/ErrorsList.h"
#include "XMLParser/parser/NamespaceChecks.h"

namespace XMLParser {

class TContainer;
class TStream;
class TXMLDocument;
class TXMLElement;
class TAttributeIndex;
struct TScannedAttribute;

// Fired when an external DTD or entity file named by a declaration's
// literals does not exist; Sender is the declaration or document type.
using TFileNotFoundEvent = std::function<void(TObject* Sender, const std::string& FileName)>;

// The parser component: reads a document from a file or stream into a tree,
// and validates it when asked.
class TXMLParser : public TLexAnalyzer {
 public:
  explicit TXMLParser(TComponent* owner = nullptr);
  ~TXMLParser() override;

  // 'd' (the default) reads whole documents; 'e' reads element content (an
  // entity's replacement text) under an element "_root".
  void SetParserMode(char mode) { ParserMode = mode; }
  // In entity mode, the document whose reference is read: the entity's
  // text is in that document's encoding. Nil by default.
  void SetReferringDocument(const TXMLDocument* document) { ReferringDocument = document; }
  const TXMLDocument* GetReferringDocument() const { return ReferringDocument; }
  // Reads a document into doc: a nil doc gets a new document, which then
  // belongs to the caller; a given one is emptied first. Raises
  // EXMLParserError (or EDOMException) for input that is not well-formed,
  // leaving doc empty. Returns false only when ValidateDocument is set and
  // the document is not valid.
  bool Parse(const std::string& fileName, TXMLDocument*& doc);
  bool Parse(TStream* stream, TXMLDocument*& doc);
  // Checks doc against its DTD; the findings replace those in Errors. True
  // when there are none.
  bool Validate(TXMLDocument*& doc);

  // The convenience layer (DocumentLoading.cpp). Each Load reads a new
  // document that the result owns; input that is not well-formed raises as
  // Parse does. With ValidateDocument set, the findings are left in Errors
  // (empty exactly when the document is valid).
  [[nodiscard]] std::unique_ptr<TXMLDocument> Load(const std::string& fileName);
  [[nodiscard]] std::unique_ptr<TXMLDocument> Load(TStream* stream);
  [[nodiscard]] std::unique_ptr<TXMLDocument> Load(std::istream& stream);
  [[nodiscard]] std::unique_ptr<TXMLDocument> LoadString(std::string_view text);
  // Validate of a document held in any way (std::unique_ptr::get() too);
  // the document is bound to this parser, as Validate binds it.
  bool Validate(const TXMLDocument& doc);
  bool Validate(TXMLDocument*&& doc);

  // Final, so that the grammar's own calls need no virtual dispatch.
  void LexAn() final;
  void Emit(int code, const std::string& text) final;
  void Emit(int code, const std::string& first, const std::string& second) final;
  void EmitAttribute(const TSTEntry& name, const TSTEntry& value) final;

  // Elements may nest this deep; deeper input raises EXMLParserError
  // instead of exhausting the stack of the recursive descent. A thread with
  // a smaller stack stops earlier, StackReserve bytes before its end.
  static constexpr int MaxElementDepth = 20000;
  static constexpr std::size_t StackReserve = 256 * 1024;
  // Nesting up to this depth fits any thread stack worth guarding.
  static constexpr int ShallowDepth = 256;

  // The strict rules of XML 1.0 where the lenient default accepts more (the
  // XML declaration, end tags, control characters, "]]>" in text, repeated
  // attributes).
  bool StandardXML = false;
  // Every document is decoded from its declared encoding into UTF-8 as it
  // is read (UTF-16 and UTF-32 always are), through the C library's iconv;
  // character references become UTF-8, and the document is written back in
  // its declared encoding. False: text is held as the document's own bytes.
  bool DecodeText = false;
  // Parse ends with Validate.
  bool ValidateDocument = false;
  // Validate stops once its list holds this many findings, adding one that
  // says so; 0: no limit.
  int MaxErrors = 100000;
  // False: no external DTD or entity file is opened; each counts as a file
  // that does not exist, without OnFileNotFound. For documents from
  // untrusted sources, whose literals could name any file the process reads.
  bool ResolveExternals = true;
  // True: character data is kept as XML passes it to an application: every
  // white-space character of a text (CR LF and a lone CR read as LF), text
  // nodes of white space alone, comments exactly. xml:space="preserve" on
  // an element does the same for its content, xml:space="default" undoes
  // it; the document remembers the setting in its own PreserveWhiteSpace.
  bool PreserveWhiteSpace = false;
  // The rules of Namespaces in XML 1.0 (third edition): every prefix
  // declared, xml and xmlns used as reserved, qualified names, attributes
  // unique by namespace and local name, no colon in entity, notation and
  // processing-instruction names. Faults raise EXMLParserError. Names on
  // nodes (namespaceURI...) answer on every tree, with or without it.
  bool Namespaces = false;
  char ParserMode = 'd';
  TFileNotFoundEvent OnFileNotFound;
  // XML catalogs (file names or file: URIs, searched in this order) that map
  // the public identifiers and system literals of the document type,
  // external entities and notations to local files before those are looked
  // up. Empty by default: no catalog, not even a system one, is read unless
  // listed here.
  std::vector<std::string> Catalogs;
  // Told of each catalog that cannot be read or does not parse, once per
  // catalog set; the look-up goes on without it.
  TCatalogWarningEvent OnCatalogWarning;

  // The catalog set of Catalogs, made when first asked for after Catalogs
  // changed (with the OnCatalogWarning of that moment); its files are read
  // when a look-up first needs them. Nil when Catalogs is empty.
  std::shared_ptr<TXMLCatalog> GetCatalogSet();
  // Uses a catalog set made elsewhere, and its files read so far, so that
  // parsers sharing it read each catalog once; Catalogs becomes its list.
  void SetCatalogSet(std::shared_ptr<TXMLCatalog> catalogs);

  // Told by normalization of a general entity reference kept as written
  // because no entity of that name is declared. While a document is read
  // (or replacement text for it) with StandardXML, that raises "Entity
  // \"%s\" is not declared." where XML makes it a well-formedness error (no
  // DTD, standalone="yes", or an internal subset alone without parameter
  // entities); otherwise the reference stays text (validation reports it).
  void NoteUndeclaredEntity(const std::string& name);

 private:
  TErrorsList ErrorList;
  bool ReadingDocument = false;
  std::shared_ptr<TXMLCatalog> CatalogSet;

 public:
  // The validity findings of the last Parse or Validate; the list belongs
  // to the parser.
  TErrorsList* const Errors = &ErrorList;

 protected:
  // The document grammar.
  void ParseProlog();
  void ParseXMLDecl();
  void ParseMisc();
  void ParseDTDStag();
  void ParseElement();
  void ParseCDSec();
  void ParseElCont();

 private:
  // The document grammar's own matching: on a fit the next token, else
  // "Unexpected end of file." or "Illegal occurence of ...". Unlike the
  // inherited Match, which the shared sub-parsers use, it never switches
  // buffers.
  void MatchToken(int token);
  void MatchText(const std::string& text);
  // LexAn after a token that ends markup or opens a comment or CDATA
  // section, where text may follow, for anything but a "<" after markup.
  void LexAfterMarkup(char c, int previous);
  bool KeepsWhiteSpaceAfter(int previous) const;
  // The white-space scope of the content of the element just started, and
  // back to the scope around it at its end tag.
  void EnterContent();
  void LeaveContent();
  // LexAn after a tag's ">" or "/>", where content follows.
  void LexContent();
  // LexContent for a tag whose closing delimiter, close, was read without
  // becoming a token.
  void LexContentAfter(int close);
  // LexContent where the white space before the next token stands in the
  // current block; else reads nothing and returns false.
  bool LexContentInBlock();
  // LexAn after character data.
  void LexAfterText();
  // After "<": reads the whole start tag when it stands in the current
  // block, handing the element and its attributes on as the token reader
  // would, at the lines it would stand on, and gives its closing delimiter
  // (tkTagClose or tkEmptyTagClose), read without becoming a token. Else
  // reads nothing and returns 0.
  int ReadStartTag();
  // After "</": when the name, white space and ">" follow in the current
  // block, reads them as the token reader would, the ">" without making it
  // a token; else reads nothing and returns false.
  bool ReadEndTag(std::string_view name);
  [[noreturn]] void GrammarMismatch() const;
  [[noreturn]] void DepthError() const;
  bool StackLimitReached();
  bool ParseStream(TStream* stream, TXMLDocument*& doc);
  void RunGrammar(TStream* stream);
  void RefuseEndMarkByte() const;
  void NoteDecoding(std::string encoding);
  void ParseDocument();
  void ParseEntityContent();
  void ParseInternalSubset();
  void ParseEndTag();
  void ParseStartTagAttributes();

  // The lexer's RefuseControlCharacters, answered without a call while the
  // document being read names this parser its own, as it does throughout a
  // parse.
  void RefuseControlCharacters(std::string_view text) const {
    const bool own = Document != nullptr && Document->Parser == this;
    if (own ? StandardXML : StandardSyntax()) RefuseControls(text);
  }
  // With StandardXML, raw control characters (RefuseControlCharacters) and
  // "]]>" in text raise.
  void CheckText(std::string_view text) const;
  // A repeated attribute of a start tag raises with StandardXML.
  bool RefusesRepeatedAttributes(const TContainer* target) const;

  // Tree building.
  TContainer* AttributeTarget() const;
  TXMLElement* HeadElement() const;
  // lexedName: the name was read by the lexer, so it is an XML name.
  void AddElement(std::string_view name, bool lexedName);
  // An attribute of the start tag (or the XML declaration) whose name the
  // lexer read.
  void AddAttribute(std::string_view name, std::string_view value);
  // The attributes of a start tag read in one pass, after its element; each
  // is set at its own line (line plus its line feeds).
  void AddScannedAttributes(const std::vector<TScannedAttribute>& attributes, int line);
  void AddText(std::string_view text);
  // For text of the element that left no node.
  void NoteVanishedReferences(const TXMLElement& element, std::string_view text);
  // For white space skipped in the content of the head element: in element
  // content declared externally it contradicts a standalone declaration.
  void NoteStandaloneSpace();
  void AddDocumentType(const std::string& name);
  void SetExternalLiteral(int code, const std::string& literal);
  void EndDocumentType();

  // What a parse works with beyond this header's fields (ParserState.h):
  // the documents bound to the parser, the stack limit, the start-tag
  // scanner and the content's facts.
  struct TParserState;
  friend struct TParserState;
  std::unique_ptr<TParserState> State;
  int ElementDepth = 0;
  // The PreservingWhiteSpace of the content around each open element.
  std::vector<bool> SpaceScopes;
  // A system literal of the document type was read, its DTD not yet.
  bool ExternalDTDPending = false;
  // The document is declared standalone: white space that the content
  // reader skips after a tag is looked at (NoteStandaloneSpace), until it
  // was found once where a standalone document may not have it.
  bool WatchesStandaloneSpace = false;
  const TXMLDocument* ReferringDocument = nullptr;
  // No white space stands before the first token of the document.
  bool InputStartsWithMarkup = true;
  std::unique_ptr<TAttributeIndex> Attributes;
  // Namespaces, for this parse (not for entity content).
  bool CheckingNamespaces = false;
  TNamespaceChecks NamespaceChecks{*this};
};

}  // namespace XMLParser
