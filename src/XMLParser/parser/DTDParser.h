#pragma once

#include <string>

#include "XMLParser/dom/NameCache.h"
#include "XMLParser/lexer/AnalyzerState.h"
#include "XMLParser/lexer/EntityInputs.h"
#include "XMLParser/lexer/LexAnalyzer.h"

namespace XMLParser {

class TDocumentType;
class TStream;
class TXMLDocument;
class TXMLNode;

// Reads DTD text into the declarations of the target document's document
// type: an internal subset (continuing another lexer's input), an external
// DTD file, or a stream of DTD text. The grammar rules only recognise; Emit
// builds the declarations on the open-node stack.
class TDTDParser : public TLexAnalyzer {
 public:
  explicit TDTDParser(TComponent* owner);
  ~TDTDParser() override;

  void Parse(TStream* stream, TXMLDocument*& document);
  void Parse(const TAnalyzerState& state, TXMLDocument*& document);
  void Parse(const std::string& fileName, TXMLDocument*& document);
  // The text of the file fileName, already read into stream.
  void ParseFileText(TStream* stream, const std::string& fileName, TXMLDocument*& document);

  void LexAn() override;
  void Emit(int code, const std::string& text) override;
  void Emit(int code, const std::string& text, const std::string& data) override;

  // Reads declarations until a token that starts none; returns its code.
  int ParseDTDContent();
  void ParseElDecl();
  void ParseAttrDecl();
  void ParseEnumType();
  void ParseNotationType();
  void ParseEntityDecl();
  void ParseNotation();
  void ParseConditionalSect();

 private:
  // The stream of a DTD file (past a byte order mark) or of other DTD text.
  void ParseInput(TStream* stream, bool file, TXMLDocument*& document);
  void SetTarget(TXMLDocument* document);
  // LexAn's reading of one token, before entity boundaries are looked at.
  void CutToken();
  // Reads past the end of an IGNORE section whose "[" was the last token:
  // its nested sections are counted, nothing else in it is read.
  void SkipIgnoredSection();

  // Grammar pieces of the rules above.
  void ParseContentSpec();
  void ParseAttDef();
  void ParseAttType();
  void ParseDefaultDecl();
  // Returns the entity's name.
  std::string ParseEntityName();
  void ParseEntityDef();
  // The matched token's text, copied: token texts do not outlive a few
  // further tokens.
  std::string Matched() const { return PreviousToken->LexemString(); }

  // Whether the declarations read now are external markup: in the external
  // subset or in the text of a parameter entity.
  bool ReadsExternalMarkup() const { return Entities->ReadsReferencesEverywhere() || Entities->Depth() > 0; }

  // Build events.
  // The document type that receives the declarations; raises when the
  // document has none (there is nowhere to put them). Found once per parse:
  // the document's look-up walks the nodes before it, and nothing a parse
  // does replaces the document type.
  TDocumentType* DocType();
  TXMLNode* Head() const;
  void Pop();
  template <typename TDecl>
  void AddAndPush(void (TDocumentType::*add)(TDecl*), const TNodeName& name);
  void EmitAttListDecl(const std::string& elementName);
  void EmitAttDef(const std::string& name);
  void EmitAttDefault(const std::string& keyword, const std::string& literal);
  void EmitAttType(const std::string& text);
  void EmitEnumValue(const std::string& value);
  void EmitEntityDecl(const std::string& name, bool parameter);
  void EmitEntityValue(const std::string& literal);
  void EmitExternalLiteral(int code, const std::string& literal);
  void EmitEntityDeclEnd();
  void EmitNotationName(const std::string& name);
  void EmitPEReference(const std::string& name);

  TDocumentType* Target = nullptr;
  // A general entity's system literal was stored, to be retrieved at the end
  // of its declaration.
  bool SystemLiteralPending = false;
  // Declarations of one element (its type, its attribute list, the particles
  // naming it) and attributes of one name share one text.
  TNameCache Names;
};

}  // namespace XMLParser
