#pragma once

namespace XMLParser {

class TXMLDocument;
class TXMLNode;

// Gives root, every node below it (attributes included) and every list they
// hold the document, so that a subtree moved or copied into a document
// names no other one. Walks with a heap stack: deep trees do not grow the
// call stack.
void setSubtreeDocument(TXMLNode* root, TXMLDocument* document);

}  // namespace XMLParser
