// The textual form of the leaf nodes of a tree.

#include "dom/Attr.h"
#include "dom/CharacterData.h"
#include "dom/ProcessingInstruction.h"
#include "dom/XMLNode.h"
#include "writer/Escape.h"
#include "writer/RawContent.h"
#include "writer/WriteBuffer.h"

namespace XMLParser {

// Nodes without a form of their own (references, fragments, content-model
// particles, enumeration values): name, blank, value, as they are.
void TXMLNode::Write(TStream* stream, int) {
  TWriteSession session(stream);
  session.Out() << Name << ' ' << Value;
  session.Finish();
}

// Follows its element's name on the same line, whatever the level.
void TXMLAttr::Write(TStream* stream, int) {
  TWriteSession session(stream);
  TWriteBuffer& out = session.Out();
  out << ' ' << Name << " = \"";
  AppendEscaped(out.Text(), Value, escAttribute);
  out << '"';
  session.Finish();
}

void TXMLText::Write(TStream* stream, int level) {
  TWriteSession session(stream);
  TWriteBuffer& out = session.Out();
  out.PutIndent(level);
  AppendEscaped(out.Text(), Value, escText);
  out << "\r\n";
  session.Finish();
}

void TXMLCData::Write(TStream* stream, int level) {
  TWriteSession session(stream);
  TWriteBuffer& out = session.Out();
  out.PutIndent(level);
  out << "<![CDATA[";
  AppendCDataContent(out.Text(), Value);
  out << "]]>\r\n";
  session.Finish();
}

void TXMLComment::Write(TStream* stream, int level) {
  TWriteSession session(stream);
  TWriteBuffer& out = session.Out();
  out.PutIndent(level);
  out << "<!--";
  AppendCommentText(out.Text(), Value);
  out << "-->\r\n";
  session.Finish();
}

void TXMLPI::Write(TStream* stream, int level) {
  TWriteSession session(stream);
  TWriteBuffer& out = session.Out();
  out.PutIndent(level);
  out << "<?" << Name << ' ';
  AppendQuotedPIData(out.Text(), Value);
  out << "?>\r\n";
  session.Finish();
}

}  // namespace XMLParser
