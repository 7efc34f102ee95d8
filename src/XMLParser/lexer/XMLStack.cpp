/*
 * Keeps links in two chains, Top for open nodes and Spare for popped links, and moves them between
 * the two; only the destructor deletes them.
 */
#include "XMLParser/lexer/XMLStack.h"

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/Exception.h"

namespace XMLParser {

TXMLStack::~TXMLStack() {
  FreeChain(Top);
  FreeChain(Spare);
}

void TXMLStack::FreeChain(TXMLStackElement* link) {
  while (link != nullptr) {
    TXMLStackElement* next = link->Next;
    delete link;
    link = next;
  }
}

void TXMLStack::push(TXMLNode* node) {
  if (Spare == nullptr) {
    Top = new TXMLStackElement(node, Top);
    return;
  }
  TXMLStackElement* link = Spare;
  // Spare moves on before link->Next is overwritten, or the remaining spare links would be lost.
  Spare = link->Next;
  link->Node = node;
  link->Next = Top;
  Top = link;
}

std::string TXMLStack::pop() {
  // On an empty stack this gives null and drop then raises.
  TXMLNode* node = Top != nullptr ? Top->Node : nullptr;
  drop();
  return node != nullptr ? node->Name.str() : std::string();
}

void TXMLStack::drop() {
  if (Top == nullptr) throw EListError("TXMLStack.pop: the stack is empty");
  TXMLStackElement* link = Top;
  Top = link->Next;
  link->Next = Spare;
  Spare = link;
}

}  // namespace XMLParser
