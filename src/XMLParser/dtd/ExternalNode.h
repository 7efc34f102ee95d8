#pragma once

#include <string>

#include "XMLParser/dom/XMLNode.h"

namespace XMLParser {

// A declaration that can name something outside the document through a
// system and a public literal, and Retrieve it.
class TExternalNode : public TXMLNode {
 public:
  // Stores the literal, then calls Retrieve at once.
  void SetSystemLiteral(const std::string& literal);
  void SetPublicLiteral(const std::string& literal) { PublicLiteral = literal; }
  std::string GetSystemLiteral() const { return SystemLiteral; }
  std::string GetPublicLiteral() const { return PublicLiteral; }

  virtual void Retrieve() = 0;

  std::string SystemLiteral;
  std::string PublicLiteral;

 protected:
  TExternalNode(CheckedName, const std::string& name, std::uint8_t type, TXMLDocument* document)
      : TXMLNode(CheckedName{}, name, type, document) {}
  bool hasCheckedName() const override { return true; }
  // The external literal: the public one when not empty, else the system one.
  std::string ExternalLiteral() const { return PublicLiteral.empty() ? SystemLiteral : PublicLiteral; }
  // The literal naming an existing file (public first), or empty. When
  // neither does, fires the bound parser's OnFileNotFound with this node as
  // Sender and, as FileName, the system literal (the public one when the
  // system literal is empty): the system literal is what names a file in XML.
  std::string FindExternalFile();
};

}  // namespace XMLParser
