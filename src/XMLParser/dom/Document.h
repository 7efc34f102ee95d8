#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "XMLParser/dom/Container.h"
#include "XMLParser/dom/DOMImplementation.h"
#include "XMLParser/dom/WriteMode.h"

namespace XMLParser {

class TDocumentFragment;
class TDocumentType;
class TGEntityReference;
class TNameCache;
class TParserBinding;
class TXMLAttr;
class TXMLCData;
class TXMLComment;
class TXMLElement;
class TXMLParser;
class TXMLPI;
class TXMLText;

// Root of a tree and factory of its nodes. Its Nodes list holds the prolog
// values as attributes ("version", "encoding", "standalone"), prolog and
// epilogue comments and processing instructions, the document type and the
// document element.
class TXMLDocument : public TContainer {
 public:
  TXMLDocument();
  ~TXMLDocument() override;

  // Destroys all content and starts again with version "1.0".
  void Clear();
  TDOMImplementation* domImplementation() const { return Implementation.get(); }

  void setVersion(const std::string& s);
  std::string getVersion() const;
  void setEncoding(const std::string& s);
  std::string getEncoding() const;
  void setStandalone(bool flag);
  bool getStandalone() const;
  // Whether the XML declaration the document was parsed from declared it
  // standalone; what getStandalone says may have changed since (a system
  // literal in the DTD sets it to no).
  bool DeclaredStandalone() const { return StandaloneDeclared; }
  void SetDeclaredStandalone(bool flag) { StandaloneDeclared = flag; }

  // Appends the document element; EDOMException when there is one already.
  void setDocumentElement(TXMLElement* element);
  TXMLElement* getDocumentElement() const;
  // Inserts the document type before the document element.
  void setDocumentType(TDocumentType* documentType);
  TDocumentType* getDocumentType() const;

  // The factory: each returns a new, unlinked node of this document for the
  // caller to link in (or delete). Only createAttribute normalizes its value.
  TXMLElement* createElement(const std::string& name);
  TDocumentFragment* createDocumentFragment();
  TXMLText* createTextNode(const std::string& data);
  TXMLComment* createComment(const std::string& data);
  TXMLCData* createCDATASection(const std::string& data);
  TXMLPI* createProcessingInstruction(const std::string& target, const std::string& data);
  TXMLAttr* createAttribute(const std::string& name, const std::string& value);
  // Nodes made with a namespace: namespaceURI() answers namespaceURI
  // wherever they stand, and Write declares it where the declarations in
  // scope do not. A qualified name that is malformed, a prefix without a
  // namespace, and xml or xmlns with another namespace than their own raise
  // EDOMException NAMESPACE_ERR; a name that is no XML name raises code 5.
  TXMLElement* createElementNS(const std::string& namespaceURI, const std::string& qualifiedName);
  TXMLAttr* createAttributeNS(const std::string& namespaceURI, const std::string& qualifiedName,
                              const std::string& value = std::string());
  // getElementsByTagNameNS of the document element; empty without one.
  std::vector<TXMLElement*> getElementsByTagNameNS(const std::string& namespaceURI,
                                                   const std::string& localName) const;
  TGEntityReference* createEntityReference(const std::string& name);
  // The convenience layer (DocumentFactory.cpp): a text node holding these
  // characters as they stand ("Tom & Jerry" is written as Tom &amp; Jerry),
  // and a document type with these literals, its DTD not read; both
  // unlinked, as the factory's other nodes.
  TXMLText* createTextLiteral(std::string_view literal);
  TDocumentType* createDocumentType(const std::string& name, const std::string& publicId = std::string(),
                                    const std::string& systemId = std::string());

  using TXMLNode::Write;
  // Writes the file, and the DTD and entity files of the write mode beside
  // it; old files are replaced only once everything is written. No DTD or
  // entity file is written from a DTD or entity whose text was not read, nor
  // over the file it was read from (see WriteExternalFiles).
  void Write(const std::string& fileName);
  // The same, and the paths of the DTD and entity files it wrote are
  // appended to writtenFiles.
  void Write(const std::string& fileName, std::vector<std::string>& writtenFiles);
  // Writes to the stream; the DTD and entity files of the write mode go to
  // the working directory.
  void Write(TStream* stream);
  // Writes to a standard stream, as Write(stream) does (DocumentOstream.cpp).
  void Write(std::ostream& out);

  // The parser that parsed or validated the document (not owned), which
  // validation and entity look-ups use. Nil again once that parser is
  // destroyed: a document may outlive its parser.
  TXMLParser* Parser = nullptr;
  // Sets Parser to parser, whose binding is told when the document is
  // destroyed or bound to another parser.
  void BindParser(TXMLParser* parser, TParserBinding* binding);
  // For a bound parser that is being destroyed: Parser becomes nil where it
  // still names that parser.
  void ParserDestroyed(const TXMLParser* parser) noexcept;
  // Not owned: validation sets it to its list of the ID attributes for the
  // time the document element is validated.
  TNodeList* IDAttributes = nullptr;
  std::unique_ptr<TDOMImplementation> Implementation;
  TWriteMode WriteMode = wmStandard;
  TWriteLayout WriteLayout = wlIndented;
  // Whether the document was read with its white space preserved
  // (TXMLParser::PreserveWhiteSpace): its text nodes hold every white-space
  // character, and the writer adds none inside its document element.
  bool PreserveWhiteSpace = false;
  // The encoding the tree's text is held in: empty for the bytes as they
  // were read, in the declared encoding; "UTF-8" once the parser decoded
  // the input (UTF-16 and UTF-32 always, any encoding with
  // TXMLParser::DecodeText). The writer encodes UTF-8 text back into the
  // declared encoding. Set it to "UTF-8" to have a tree built by hand
  // written in its declared encoding.
  std::string TextEncoding;
  // The encoding the parser decoded ("UTF-16BE", "ISO-8859-2", ...); empty
  // when it decoded nothing. A document declared UTF-16 is written big-
  // endian when it was read so, else little-endian.
  std::string SourceEncoding;
  // Set once the normalization of a text or attribute value of this tree
  // kept a reference to an undeclared general entity as it stands, so that
  // validation looks for such references only where there may be some.
  bool KeptUndeclaredReferences = false;
  // False: the writer writes no DTD or entity file; where the write mode
  // would put declarations or entity text into one, it writes a reference
  // to where the literals point (the internal subset stays inline).
  bool WriteExternalFiles = true;
  // The names of the nodes built with lexed names (the parser's), shared.
  TNameCache& lexedNames() { return *LexedNames; }

 private:
  friend class TXMLNode;
  void addVersionAttribute();

  // The names of the nodes built with lexed names (the parser's), shared.
  std::unique_ptr<TNameCache> LexedNames;
  // The parser this document was last bound to, until either is destroyed.
  TParserBinding* Binding = nullptr;
  bool StandaloneDeclared = false;
};

}  // namespace XMLParser
