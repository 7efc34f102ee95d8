#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "XMLParser/dom/CountedNodeList.h"
#include "XMLParser/dtd/ExternalNode.h"

namespace XMLParser {

class TAttDef;
class TAttListDecl;
class TCustomEntityDecl;
class TElementDecl;
class TGEntityDecl;
class TPEntityDecl;
class TNotation;
class TPEntityReference;
class TXMLComment;
class TXMLPI;
class TDeclarationIndex;

// The document type declaration: root name, external identifier and every
// declaration of both subsets, in one list in document order. Look-ups by
// name ignore ASCII case and find the earliest entry.
class TDocumentType : public TExternalNode {
 public:
  TDocumentType(const std::string& name, TXMLDocument* document);
  ~TDocumentType() override;

  // The Set operations append a declaration and take it over, except where
  // they say otherwise.
  void setElementDecl(TElementDecl* decl);
  // False, and decl stays the caller's, when an entity of that kind
  // (general or parameter) and exactly that name exists.
  bool SetEntityDecl(TCustomEntityDecl* decl);
  // False when the element has an attribute list already: decl's new
  // definitions are copied into it, and decl stays the caller's.
  bool setAttListDecl(TAttListDecl* decl);
  // Adds the definition to the element's attribute list, made if need be.
  void SetAttDef(const std::string& elementName, TAttDef* def);
  void SetComment(TXMLComment* comment);
  void SetPI(TXMLPI* pi);
  void SetNotationDecl(TNotation* notation);
  // Appends the reference and reads its replacement text, as it stands, as DTD text
  // (only when attached to its document: see Retrieve).
  void SetPReference(TPEntityReference* ref);

  TElementDecl* getElementDecl(const std::string& name) const;
  TAttListDecl* getAttListDecl(const std::string& name) const;
  TAttDef* GetAttDef(const std::string& elementName, const std::string& attName) const;
  // The general entity of that name, else the parameter entity.
  TCustomEntityDecl* GetEntityDecl(const std::string& name) const;
  // The entity of that kind and name: general and parameter entities are
  // two name spaces. The name is compared exactly, and only when no entity
  // of the kind has exactly that name, with ASCII case ignored.
  TGEntityDecl* GetGEntityDecl(const std::string& name) const;
  TPEntityDecl* GetPEntityDecl(const std::string& name) const;
  TNotation* GetNotation(const std::string& name) const;
  TXMLPI* GetPI(const std::string& target) const;
  TPEntityReference* GetPReference(const std::string& name) const;

  TNodeList* GetContentList() const { return ContentList.get(); }
  TXMLNode* getFirstNode() const;
  TXMLNode* removeNode(TXMLNode* node);
  void insertNode(TXMLNode* node, TXMLNode* refNode);
  // Links newNode in oldNode's place; oldNode is unlinked and goes back to
  // the caller.
  void RepleaceDeclaration(TXMLNode* oldNode, TXMLNode* newNode);
  // RepleaceDeclaration, spelled right.
  void ReplaceDeclaration(TXMLNode* oldNode, TXMLNode* newNode) { RepleaceDeclaration(oldNode, newNode); }

  // Loads the external DTD named by the literals. A document type that is
  // not (yet) the document type of its owner document does nothing: no file
  // is looked for and OnFileNotFound is not fired.
  void Retrieve() override;
  void Validate() override;
  void Write(TStream* stream, int level) override;
  // Whether a general entity may be declared where a processor need not
  // read: the document type names an external DTD, or its internal subset
  // declares parameter entities.
  bool MayDeclareEntitiesUnread() const;
  // How many nodes of ContentList stood before those the external DTD
  // added (the internal subset, read first); -1, for all of them, while no
  // external DTD was read.
  int InternalSubsetLength() const;

  TNodeList* heldNodes() const override { return ContentList.get(); }

  std::unique_ptr<TCountedNodeList> ContentList;
  // Validity errors seen while the document was read (a declaration, a
  // content-model group or a conditional section that begins and ends in
  // different parameter-entity texts; a reference that stood for nothing
  // but white space in EMPTY or element content), each the message
  // Validate reports about the document type.
  std::vector<std::string> ReadFindings;

  // What normalizing this document's values has read so far, and what the
  // expansion of entities in them has cost; the expansion limit is measured
  // against it (see NormalizeExpansion.cpp).
  struct TExpansionAccount {
    std::uint64_t Input = 0;
    std::uint64_t Expanded = 0;
  };

 private:
  friend class TNormalizationScope;

  // Whether this node is the document type of its owner document: only then
  // can a DTD parser add what it reads to it.
  bool isAttached() const;

  // First entry of a type and name, through an index kept in step with
  // ContentList (rebuilt when the list was changed behind its back).
  TXMLNode* findEntry(std::uint8_t type, const std::string& name) const;
  void appendEntry(TXMLNode* node);

  std::unique_ptr<TDeclarationIndex> Index;
  TExpansionAccount Expansion;
  // ContentList's length when the external DTD was read; -1 when none was.
  int InternalLength = -1;
};

}  // namespace XMLParser
