#include "XMLParser/writer/NodeForms.h"

#include <array>

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/writer/Escape.h"
#include "XMLParser/writer/HeldReferences.h"
#include "XMLParser/writer/OutputEncoding.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

void PutAttribute(TWriteBuffer& out, const TXMLNode& attribute) {
  out << ' ' << attribute.Name << (out.Compact() ? "=\"" : " = \"");
  PutWithReferences(out, [&](auto& sink) {
    AppendEscaped<escAttribute>(sink, attribute.Value, [&](std::string_view reference) {
      return KeptInContent(attribute, reference);
    });
  });
  out << '"';
}

namespace {

// Preserved text is read back with its tabs and line feeds; only a carriage
// return, which reading turns into a line feed, and the other control
// characters need their references.
const std::array<bool, 256> kPreservedTextSpecials = [] {
  std::array<bool, 256> special = SpecialBytes(escText);
  special['\t'] = false;
  special['\n'] = false;
  return special;
}();

}  // namespace

void PutText(TWriteBuffer& out, const TXMLNode& text, int level) {
  out.PutIndent(level);
  const auto keep = [&](std::string_view reference) { return KeptInText(text, reference); };
  std::string_view value = text.Value;
  if (out.Preserving()) {
    PutWithReferences(out,
                      [&](auto& sink) { AppendEscaped(sink, value, escText, kPreservedTextSpecials, keep); });
  } else {
    // Reading skips the white space before a text; a reference keeps it.
    // After another text it is no longer the start of one.
    const TXMLNode* previous = text.PreviousNode;
    const bool followsText = previous != nullptr && previous->NodeType == TEXT_NODE;
    if (!value.empty() && value[0] == ' ' && !followsText) {
      out << "&#32;";
      value.remove_prefix(1);
    }
    PutWithReferences(out, [&](auto& sink) { AppendEscaped<escText>(sink, value, keep); });
  }
  out.PutNodeEnd();
}

void PutCData(TWriteBuffer& out, const TXMLNode& section, int level) {
  out.PutIndent(level);
  out << "<![CDATA[";
  PutCDataContent(out, section.Value);
  out << "]]>";
  out.PutNodeEnd();
}

void PutComment(TWriteBuffer& out, const TXMLNode& comment, int level) {
  out.PutIndent(level);
  out << "<!--";
  PutCommentText(out, comment.Value);
  out << "-->";
  out.PutNodeEnd();
}

void PutReference(TWriteBuffer& out, const TXMLNode& reference, int level) {
  out.PutIndent(level);
  out << '&' << reference.Name << ';';
  out.PutNodeEnd();
}

void PutProcessingInstruction(TWriteBuffer& out, const TXMLNode& instruction, int level) {
  out.PutIndent(level);
  out << "<?" << instruction.Name << ' ';
  PutPIData(out, instruction.Value);
  out << "?>";
  out.PutNodeEnd();
}

}  // namespace XMLParser
