#pragma once

namespace XMLParser {

class TWriteBuffer;
class TXMLNode;

// The textual forms of the leaf nodes of a tree. Each node's Write puts its
// form through a write session; an element's writer puts the forms of its
// plain attributes and texts directly.

// " name = \"value\"", the value escaped as an attribute value.
void PutAttribute(TWriteBuffer& out, const TXMLNode& attribute);
// The escaped text on a line of its own.
void PutText(TWriteBuffer& out, const TXMLNode& text, int level);
void PutCData(TWriteBuffer& out, const TXMLNode& section, int level);
void PutComment(TWriteBuffer& out, const TXMLNode& comment, int level);
// "&name;" (for a character reference the name holds the '#') on a line of
// its own.
void PutReference(TWriteBuffer& out, const TXMLNode& reference, int level);
// The data always quoted: "<?target \"data\"?>".
void PutProcessingInstruction(TWriteBuffer& out, const TXMLNode& instruction, int level);

}  // namespace XMLParser
