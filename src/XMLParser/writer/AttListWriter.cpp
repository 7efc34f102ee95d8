// Attribute-list declarations, their definitions and enumerations.

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/Enumeration.h"
#include "XMLParser/writer/Escape.h"
#include "XMLParser/writer/OutputEncoding.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

// The keyword of a type without values of its own; empty for the others.
const char* TypeKeyword(std::uint8_t attType) {
  switch (attType) {
    case atID:
      return " ID";
    case atIDREF:
      return " IDREF";
    case atIDREFS:
      return " IDREFS";
    case atENTITY:
      return " ENTITY";
    case atENTITIES:
      return " ENTITIES";
    case atNMTOKEN:
      return " NMTOKEN";
    case atNMTOKENS:
      return " NMTOKENS";
    case atCDATA:
      return " CDATA";
    case atNOTATION:
      return " NOTATION";
    default:
      return "";
  }
}

// A default value is kept as the literal it was read from, references
// unexpanded, so only what would break the markup is escaped: a value
// holding quotation marks stands between apostrophes where it can.
void AppendDefaultValue(TWriteBuffer& out, const std::string& value) {
  RefuseUnwritable(value);
  const char quote = QuoteFor(value);
  out << ' ' << quote;
  PutWithReferences(out, [&](auto& sink) {
    if (quote == '"') {
      AppendEscaped<escAmpersand | escLessThan | escQuote>(sink, value);
    } else {
      AppendEscaped<escAmpersand | escLessThan>(sink, value);
    }
  });
  out << quote;
}

void WriteDefault(const TAttDef& def, TWriteBuffer& out) {
  switch (def.DefaultKind) {
    case dkRequired:
      out << " #REQUIRED";
      break;
    case dkImplied:
      out << " #IMPLIED";
      break;
    case dkFixed:
      out << " #FIXED";
      AppendDefaultValue(out, def.DefaultValue);
      break;
    case dkDefault:
      AppendDefaultValue(out, def.DefaultValue);
      break;
    default:
      break;
  }
}

}  // namespace

void TAttListDecl::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out.PutIndent(level);
    out << "<!ATTLIST " << Name << ' ';
    for (TXMLNode* def = AttDefs->getFirst(); def != nullptr; def = def->NextNode) def->Write(&out, level);
    out << '>';
    out.PutNodeEnd();
    out.PutIndent(1);
  });
}

// Each definition starts a line of its own, ten levels deeper than its list.
void TAttDef::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out.PutLineEnd();
    out.PutIndent(level + 10);
    out << Name << TypeKeyword(AttType);
    if ((AttType == atNOTATION || AttType == atEnumeration) && Enumeration) Enumeration->Write(&out, level);
    WriteDefault(*this, out);
  });
}

void TEnumeration::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out << " (";
    for (TXMLNode* value = Elements->getFirst(); value != nullptr; value = value->NextNode) {
      if (value != Elements->getFirst()) out << '|';
      value->Write(&out, level);
    }
    out << ')';
  });
}

}  // namespace XMLParser
