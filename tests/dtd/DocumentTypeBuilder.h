/*
 * Gives tests a document with a document type already attached and helpers that declare entities
 * in it. The helpers go through declare, which offers a new declaration to the document type, and
 * then set value or flags on the accepted one. The returned pointers stay owned by the document
 * type. A name given to a helper must be new for its kind of entity, since declare returns null
 * for a refused one.
 */
#pragma once

#include <memory>
#include <string>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dtd/DocumentType.h"
#include "XMLParser/dtd/EntityDecl.h"

namespace XMLParserTest {

// A document with an attached document type, and short ways to declare
// entities in it as the DTD parser does (offered first, then valued).
struct DocumentWithDTD {
  std::unique_ptr<XMLParser::TXMLDocument> Document = std::make_unique<XMLParser::TXMLDocument>();
  XMLParser::TDocumentType* DTD = nullptr;

  DocumentWithDTD() {
    DTD = new XMLParser::TDocumentType("root", Document.get());
    Document->setDocumentType(DTD);
  }

  template <typename Decl>
  Decl* declare(const std::string& name) {
    auto decl = std::make_unique<Decl>(name, Document.get());
    // A refused declaration is freed by the smart pointer; an accepted one is released because the
    // document type now owns it.
    if (!DTD->SetEntityDecl(decl.get())) return nullptr;
    return decl.release();
  }

  XMLParser::TGEntityDecl* general(const std::string& name, const std::string& value) {
    XMLParser::TGEntityDecl* decl = declare<XMLParser::TGEntityDecl>(name);
    decl->SetValue(value);
    return decl;
  }

  XMLParser::TPEntityDecl* parameter(const std::string& name, const std::string& value) {
    XMLParser::TPEntityDecl* decl = declare<XMLParser::TPEntityDecl>(name);
    decl->SetValue(value);
    return decl;
  }

  XMLParser::TGEntityDecl* external(const std::string& name) {
    XMLParser::TGEntityDecl* decl = declare<XMLParser::TGEntityDecl>(name);
    decl->SetInternal(false);
    return decl;
  }

  XMLParser::TGEntityDecl* unparsed(const std::string& name) {
    XMLParser::TGEntityDecl* decl = external(name);
    decl->SetUnparsed(true);
    decl->SetNotation("gif");
    return decl;
  }
};

}  // namespace XMLParserTest
