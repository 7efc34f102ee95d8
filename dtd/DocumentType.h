#pragma once

#include <memory>
#include <string>

#include "dom/NodeList.h"
#include "dtd/ExternalNode.h"

namespace XMLParser {

class TAttDef;
class TAttListDecl;
class TCustomEntityDecl;
class TElementDecl;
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

  void setElementDecl(TElementDecl* decl);
  bool SetEntityDecl(TCustomEntityDecl* decl);
  bool setAttListDecl(TAttListDecl* decl);
  void SetAttDef(const std::string& elementName, TAttDef* def);
  void SetComment(TXMLComment* comment);
  void SetPI(TXMLPI* pi);
  void SetNotationDecl(TNotation* notation);
  void SetPReference(TPEntityReference* ref);

  TElementDecl* getElementDecl(const std::string& name) const;
  TAttListDecl* getAttListDecl(const std::string& name) const;
  TAttDef* GetAttDef(const std::string& elementName, const std::string& attName) const;
  TCustomEntityDecl* GetEntityDecl(const std::string& name) const;
  TNotation* GetNotation(const std::string& name) const;
  TXMLPI* GetPI(const std::string& target) const;
  TPEntityReference* GetPReference(const std::string& name) const;

  TNodeList* GetContentList() const { return ContentList.get(); }
  TXMLNode* getFirstNode() const;
  TXMLNode* removeNode(TXMLNode* node);
  void insertNode(TXMLNode* node, TXMLNode* refNode);
  void RepleaceDeclaration(TXMLNode* oldNode, TXMLNode* newNode);

  void Retrieve() override;
  void Validate() override;
  void Write(TStream* stream, int level) override;

  std::unique_ptr<TNodeList> ContentList;

private:
  // First entry of a type and name, through an index kept in step with
  // ContentList (rebuilt when the list was changed behind its back).
  TXMLNode* findEntry(std::uint8_t type, const std::string& name) const;
  void appendEntry(TXMLNode* node);

  std::unique_ptr<TDeclarationIndex> Index;
};

}  // namespace XMLParser
