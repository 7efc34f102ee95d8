// Element declarations and their content models.

#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

// The mark of an occurrence code; none for "exactly once" and for codes
// that are no occurrence (a model as constructed).
const char* OccurrenceMark(std::uint8_t occurrence) {
  switch (occurrence) {
    case ocOptional:
      return "?";
    case ocOneOrMore:
      return "+";
    case ocZeroOrMore:
      return "*";
    default:
      return "";
  }
}

bool IsGroup(const TXMLNode* particle) { return dynamic_cast<const TContentModel*>(particle) != nullptr; }

// A leaf is written as a node without a form of its own (name and blank);
// a leaf with an occurrence mark is written name, mark, blank, because a
// blank between a name and its mark is not allowed.
void WriteParticle(TXMLNode* particle, TWriteBuffer& out, int level) {
  const char* mark = OccurrenceMark(particle->NodeType);
  if (IsGroup(particle) || *mark == '\0') {
    particle->Write(&out, level);
  } else {
    out << particle->Name << mark << ' ' << particle->Value;
  }
}

void WriteMixed(const TContentModel& model, TWriteBuffer& out, int level) {
  out << "(#PCDATA";
  TXMLNode* first = model.Elements->getFirst();
  for (TXMLNode* name = first; name != nullptr; name = name->NextNode) {
    out << '|';
    name->Write(&out, level);
  }
  out << ')';
  if (first != nullptr) out << '*';
}

void WriteChildren(const TContentModel& model, TWriteBuffer& out, int level) {
  out << '(';
  for (TXMLNode* particle = model.Elements->getFirst(); particle != nullptr; particle = particle->NextNode) {
    if (particle != model.Elements->getFirst()) out << model.Delimiter;
    WriteParticle(particle, out, level);
  }
  out << ')' << OccurrenceMark(model.NodeType);
}

}  // namespace

void TElementDecl::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out.PutIndent(level);
    out << "<!ELEMENT " << Name << ' ';
    if (ContentModel) ContentModel->Write(&out, level);
    out << '>';
    out.PutNodeEnd();
  });
}

void TContentModel::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    switch (ContentType) {
      case ctEMPTY:
        out << " EMPTY";
        break;
      case ctANY:
        out << " ANY";
        break;
      case ctMIXED:
        WriteMixed(*this, out, level);
        break;
      case ctCHILDREN:
        WriteChildren(*this, out, level);
        break;
      default:
        break;
    }
  });
}

}  // namespace XMLParser
