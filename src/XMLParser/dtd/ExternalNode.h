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

  // The directory of the file that holds the declaration (empty for input
  // read from a stream and for nodes built by hand). Set by the parser
  // before the literals, since storing the system literal retrieves.
  void SetBaseDirectory(const std::string& directory) { BaseDirectory = directory; }
  // The file the literals name, or empty: the file the bound parser's
  // Catalogs map them to, else (the public literal first) a relative
  // literal looked up first in the base directory, then as written.
  std::string LocateExternalFile() const;
  // The file whose text was last read for this node, empty when none was:
  // literals in that text are found beside it, and its errors name it.
  const std::string& GetReadFileName() const { return ReadFileName; }

  std::string SystemLiteral;
  std::string PublicLiteral;

  // The file the last Retrieve read the node's text from, as an absolute
  // path (so that it is known again after a change of directory); empty
  // when that read none (the file missing, or externals not resolved). The
  // writer never writes over it.
  const std::string& SourceFile() const { return Source; }
  // Whether the last Retrieve looked for the node's file and read none: its
  // external text is unknown, so no file is written from the node.
  bool ExternalTextMissing() const { return Missing; }

 protected:
  TExternalNode(CheckedName, const std::string& name, std::uint8_t type, TXMLDocument* document)
      : TXMLNode(CheckedName{}, name, type, document) {}
  bool hasCheckedName() const override { return true; }
  // The external literal: the public one when not empty, else the system one.
  std::string ExternalLiteral() const { return PublicLiteral.empty() ? SystemLiteral : PublicLiteral; }
  // The file LocateExternalFile finds, or empty. When there is none, fires the bound parser's OnFileNotFound
  // with this node as Sender and, as FileName, the system literal (the public one when the system literal is
  // empty): the system literal is what names a file in XML. Empty at once, without the event, when the bound
  // parser does not resolve externals.
  std::string FindExternalFile();
  // The text of the file FindExternalFile finds, into text; false when there
  // is none to read. A file larger than the expansion limit raises the
  // expansion-limit error before it is read.
  bool ReadExternalFile(std::string& fileName, std::string& text);

 private:
  std::string BaseDirectory;
  std::string ReadFileName;
  std::string Source;
  bool Missing = false;
};

}  // namespace XMLParser
