#include "XMLParser/writer/NodeForms.h"

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/writer/Escape.h"
#include "XMLParser/writer/RawContent.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

void PutAttribute(TWriteBuffer& out, const TXMLNode& attribute) {
  out << ' ' << attribute.Name << " = \"";
  AppendEscaped<escAttribute>(out, attribute.Value);
  out << '"';
}

void PutText(TWriteBuffer& out, const TXMLNode& text, int level) {
  out.PutIndent(level);
  AppendEscaped<escText>(out, text.Value);
  out << "\r\n";
}

void PutCData(TWriteBuffer& out, const TXMLNode& section, int level) {
  out.PutIndent(level);
  out << "<![CDATA[";
  PutCDataContent(out, section.Value);
  out << "]]>\r\n";
}

void PutComment(TWriteBuffer& out, const TXMLNode& comment, int level) {
  out.PutIndent(level);
  out << "<!--";
  PutCommentText(out, comment.Value);
  out << "-->\r\n";
}

void PutReference(TWriteBuffer& out, const TXMLNode& reference, int level) {
  out.PutIndent(level);
  out << '&' << reference.Name << ";\r\n";
}

void PutProcessingInstruction(TWriteBuffer& out, const TXMLNode& instruction, int level) {
  out.PutIndent(level);
  out << "<?" << instruction.Name << ' ';
  PutQuotedPIData(out, instruction.Value);
  out << "?>\r\n";
}

}  // namespace XMLParser
