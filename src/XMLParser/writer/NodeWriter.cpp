// The Write of the leaf nodes of a tree.

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/writer/NodeForms.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

// Nodes without a form of their own (fragments, content-model particles,
// enumeration values): name, blank, value, as they are.
void TXMLNode::Write(TStream* stream, int) {
  WriteThrough(stream, *this, [this](TWriteBuffer& out) { out << Name << ' ' << Value; });
}

// Follows its element's name on the same line, whatever the level.
void TXMLAttr::Write(TStream* stream, int) {
  WriteThrough(stream, *this, [this](TWriteBuffer& out) { PutAttribute(out, *this); });
}

void TXMLText::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutText(out, *this, level); });
}

void TXMLCData::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutCData(out, *this, level); });
}

void TXMLComment::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { PutComment(out, *this, level); });
}

void TXMLPI::Write(TStream* stream, int level) {
  WriteThrough(stream, *this,
               [this, level](TWriteBuffer& out) { PutProcessingInstruction(out, *this, level); });
}

}  // namespace XMLParser
