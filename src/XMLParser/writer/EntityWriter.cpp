// The writers of entities and notations and of the references to them: entity and
// notation declarations, parameter-entity references and hand-built references.

#include "XMLParser/dtd/EntityDecl.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/writer/Escape.h"
#include "XMLParser/writer/ExternalFile.h"
#include "XMLParser/writer/HeldReferences.h"
#include "XMLParser/writer/NodeForms.h"
#include "XMLParser/writer/OutputEncoding.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

bool IsExternal(TWriteMode mode, const std::string& externalLiteral) {
  return mode == wmAllExternal || (mode == wmStandard && !externalLiteral.empty());
}

const TGEntityDecl* AsUnparsed(const TCustomEntityDecl& entity) {
  const auto* general = dynamic_cast<const TGEntityDecl*>(&entity);
  return general != nullptr && general->Unparsed ? general : nullptr;
}

// A line of its own, ten levels deeper than the declaration.
void StartContinuationLine(TWriteBuffer& out, int level) {
  out.PutLineEnd();
  out.PutIndent(level + 10);
}

}  // namespace

void TCustomEntityDecl::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out.PutIndent(level);
    out << "<!ENTITY ";
    if (dynamic_cast<const TPEntityDecl*>(this) != nullptr) out << "% ";
    out << Name << ' ';
    const TGEntityDecl* unparsed = AsUnparsed(*this);
    // An unparsed entity has no inline form: it keeps its identifier in
    // every mode; nor has an external entity whose text was not read.
    const bool external = IsExternal(WriteModeOf(*this), ExternalLiteral());
    if (unparsed != nullptr || !HasText() ||
        (external && (out.WritesFiles() || !ExternalLiteral().empty()))) {
      const TExternalNames names = ExternalNamesOf(*this, ".ent");
      if (unparsed != nullptr) {
        PutExternalId(out, *this, names.FileName);
        StartContinuationLine(out, level);
        out << "NDATA " << unparsed->Notation;
      } else if (!HasText() || !out.WritesFiles()) {
        PutExternalId(out, *this, names.FileName);
      } else {
        // The file is read back as the replacement text as it stands, so
        // it holds the value unescaped; the declaration names the file as
        // it was created. The file it was read from holds it already.
        TExternalFile file(names, out, *this);
        PutExternalId(out, *this, file.Name());
        if (file.IsOpen()) {
          file.Out() << Value;
          file.Close();
        }
      }
    } else {
      out << '"';
      PutWithReferences(out, [this](auto& sink) {
        AppendEscaped<escEntityValue>(
            sink, Value, [this](std::string_view reference) { return KeptInEntityValue(*this, reference); });
      });
      out << '"';
    }
    out << '>';
    out.PutNodeEnd();
  });
}

void TNotation::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out.PutIndent(level);
    out << "<!NOTATION " << Name;
    // A notation is read only with an identifier. Without any literal it is
    // written PUBLIC "": reading a system literal, even an empty one, marks
    // the document as not standalone, which the document itself records.
    StartContinuationLine(out, level);
    out << (PublicLiteral.empty() && !SystemLiteral.empty() ? "SYSTEM " : "PUBLIC ");
    PutQuoted(out, PublicLiteral.empty() ? SystemLiteral : PublicLiteral);
    if (!PublicLiteral.empty() && !SystemLiteral.empty()) {
      out << ' ';
      PutQuoted(out, SystemLiteral);
    }
    out << '>';
    out.PutNodeEnd();
  });
}

void TPEntityReference::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [&](TWriteBuffer& out) {
    out.PutIndent(level);
    out << '%' << Name << ';';
    out.PutNodeEnd();
  });
}

// Entity and character references stand in a tree built by hand only: the
// parser expands every reference it reads.
void TGEntityReference::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutReference(out, *this, level); });
}

void TCharReference::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutReference(out, *this, level); });
}

}  // namespace XMLParser
