#include "XMLParser/writer/NodeForms.h"

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/writer/Escape.h"
#include "XMLParser/writer/HeldReferences.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

void PutAttribute(TWriteBuffer& out, const TXMLNode& attribute) {
  out << ' ' << attribute.Name << (out.Compact() ? "=\"" : " = \"");
  AppendEscaped<escAttribute>(
      out, attribute.Value, [&](std::string_view reference) { return KeptInContent(attribute, reference); });
  out << '"';
}

void PutText(TWriteBuffer& out, const TXMLNode& text, int level) {
  out.PutIndent(level);
  AppendEscaped<escText>(out, text.Value,
                         [&](std::string_view reference) { return KeptInContent(text, reference); });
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
