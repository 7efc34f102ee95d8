/*
 * Turns the declarations of a parsed document type into text, one line per entry, so that tests
 * can compare two DTDs as strings. DescribeDeclarations walks the content list and DescribeEntry
 * picks the description by node type. The placement travels down to the entities alone, whose
 * identifier depends on where a write mode puts their text.
 */
#include "integration/DeclarationDump.h"

#include <XMLParser/XMLParser.h>

using namespace XMLParser;

namespace XMLParserTest {

namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The system literal is a parameter of its own because an entity moved to a file is described with
// that file's name, not with the literal the node holds.
std::string ExternalId(const TExternalNode& node, const std::string& systemLiteral) {
  return "SYSTEM " + Quoted(systemLiteral) + " PUBLIC " + Quoted(node.PublicLiteral);
}

// Type and default kind appear as their enumerator numbers. The values of an enumeration follow
// the type, so (x|y) with the default 'x' gives "(x|y)" and later "'x'".
std::string DescribeAttDef(const TAttDef& def) {
  std::string text = " " + def.Name + " type=" + std::to_string(def.AttType);
  if (def.Enumeration) {
    for (const TXMLNode* value = def.Enumeration->Elements->getFirst(); value != nullptr;
         value = value->NextNode) {
      text += (value == def.Enumeration->Elements->getFirst() ? "(" : "|") + value->Name;
    }
    text += ")";
  }
  return text + " default=" + std::to_string(def.DefaultKind) + Quoted(def.DefaultValue);
}

std::string DescribeAttList(const TAttListDecl& list) {
  std::string text = "ATTLIST " + list.Name;
  for (const TXMLNode* def = list.AttDefs->getFirst(); def != nullptr; def = def->NextNode) {
    // The cast is unchecked and relies on AttDefs holding nothing but TAttDef nodes.
    text += DescribeAttDef(static_cast<const TAttDef&>(*def));
  }
  return text;
}

// A parsed entity written to a file is declared by the file's name: its
// system literal beside a public one, else its external literal or, for an
// entity without one, its name with ".ent".
std::string EntityFileName(const TCustomEntityDecl& entity) {
  // An internal entity named chap has neither literal and gives "chap.ent".
  const bool identified = !entity.PublicLiteral.empty() || !entity.SystemLiteral.empty();
  return identified ? entity.SystemLiteral : entity.Name + ".ent";
}

std::string DescribePlacement(const TCustomEntityDecl& entity, TEntityPlacement placement) {
  const auto* general = dynamic_cast<const TGEntityDecl*>(&entity);
  // This has to come before the switch, since an unparsed entity keeps its identifier whatever the
  // placement. A parameter entity makes the cast null and goes on to the switch.
  if (general != nullptr && general->Unparsed) {
    return ExternalId(entity, entity.SystemLiteral) + " NDATA " + general->Notation;
  }
  switch (placement) {
    case TEntityPlacement::Inline:
      return "internal";
    case TEntityPlacement::External:
      return ExternalId(entity, EntityFileName(entity));
    case TEntityPlacement::AsDeclared:
      break;
  }
  return entity.Internal ? "internal" : ExternalId(entity, entity.SystemLiteral);
}

// The value of an unparsed entity (its file read as text) is left out: the
// writer never copies that file.
std::string DescribeEntity(const TCustomEntityDecl& entity, TEntityPlacement placement) {
  // A null result marks a parameter entity, which is what puts the "% " before the name below.
  const auto* general = dynamic_cast<const TGEntityDecl*>(&entity);
  const std::string value = general != nullptr && general->Unparsed ? "" : " value=" + Quoted(entity.Value);
  return std::string("ENTITY ") + (general == nullptr ? "% " : "") + entity.Name + value + " " +
         DescribePlacement(entity, placement);
}

// NodeType alone chooses the casts, so it must agree with the node's real class. Entities are cast
// only to their common base, as general and parameter entities share one node type.
std::string DescribeEntry(const TXMLNode& node, TEntityPlacement placement) {
  switch (node.NodeType) {
    case ELEMENT_DECL_NODE: {
      TContentModel* model = static_cast<const TElementDecl&>(node).GetContentModel();
      return "ELEMENT " + node.Name + " " + (model != nullptr ? model->ToString() : "nil");
    }
    case ATT_LIST_DECL_NODE:
      return DescribeAttList(static_cast<const TAttListDecl&>(node));
    case ENTITY_NODE:
      return DescribeEntity(static_cast<const TCustomEntityDecl&>(node), placement);
    case NOTATION_NODE: {
      const auto& notation = static_cast<const TNotation&>(node);
      return "NOTATION " + node.Name + " " + ExternalId(notation, notation.SystemLiteral);
    }
    case COMMENT_NODE:
      return "COMMENT " + Quoted(node.Value);
    case PROCESSING_INSTRUCTION_NODE:
      return "PI " + node.Name + " " + Quoted(node.Value);
    default:
      return "NODE " + std::to_string(node.NodeType) + " " + node.Name;
  }
}

}  // namespace

std::string DescribeDeclarations(const TXMLDocument& document, TEntityPlacement placement) {
  const TDocumentType* documentType = document.getDocumentType();
  // This differs from the empty string that a document type without entries gives, so the two
  // cases do not compare equal.
  if (documentType == nullptr) return "no document type";
  std::string text;
  for (const TXMLNode* node = documentType->ContentList->getFirst(); node != nullptr; node = node->NextNode) {
    text += DescribeEntry(*node, placement) + "\n";
  }
  return text;
}

}  // namespace XMLParserTest
