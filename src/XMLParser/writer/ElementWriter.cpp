// An element and everything below it. The walk keeps the open elements on
// an explicit stack, so the depth of a tree is bounded by memory, not by
// the call stack.

#include <typeinfo>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/writer/NodeForms.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

// The kinds of node that give an element a content (and so an end tag).
bool IsContent(std::uint8_t type) {
  return type == ELEMENT_NODE || type == TEXT_NODE || type == CDATA_SECTION_NODE || type == COMMENT_NODE ||
         type == PROCESSING_INSTRUCTION_NODE || type == ENTITY_REFERENCE_NODE;
}

// Whether the node is of the library's class T for its type code, and not
// of a subclass that may write itself otherwise.
template <typename T>
bool IsPlain(const TXMLNode& node, std::uint8_t type) {
  return node.NodeType == type && typeid(node) == typeid(T);
}

// Attributes and texts, the bulk of a tree, are put directly; every other
// node writes itself.
void PutNode(TWriteBuffer& out, TXMLNode& node, int level) {
  if (IsPlain<TXMLText>(node, TEXT_NODE)) {
    PutText(out, node, level);
  } else if (IsPlain<TXMLAttr>(node, ATTRIBUTE_NODE)) {
    PutAttribute(out, node);
  } else {
    node.Write(&out, level);
  }
}

class TElementWriter {
 public:
  explicit TElementWriter(TWriteBuffer& out) : Out(out) {}

  void Write(TXMLElement& root, int level) {
    Open(root, level);
    while (!Stack.empty()) Step();
  }

 private:
  struct Frame {
    TXMLElement* Element;
    TXMLNode* Next;  // the next node of Element to write
    int Level;
  };

  // The start tag with its attributes; an element with content stays open.
  void Open(TXMLElement& element, int level) {
    Out.PutIndent(level);
    Out << '<' << element.Name;
    bool hasContent = false;
    for (TXMLNode* node = element.Nodes->getFirst(); node != nullptr; node = node->NextNode) {
      if (node->NodeType == ATTRIBUTE_NODE) {
        PutNode(Out, *node, level);
      } else {
        hasContent = hasContent || IsContent(node->NodeType);
      }
    }
    if (!hasContent) {
      Out << "/>";
      Out.PutNodeEnd();
      return;
    }
    Out << '>';
    Out.PutNodeEnd();
    Stack.push_back(Frame{&element, element.Nodes->getFirst(), level});
  }

  // Writes the next node of the innermost open element, or closes it.
  void Step() {
    Frame& top = Stack.back();
    TXMLNode* node = top.Next;
    while (node != nullptr && node->NodeType == ATTRIBUTE_NODE) node = node->NextNode;
    if (node == nullptr) {
      Out.PutIndent(top.Level);
      Out << "</" << top.Element->Name << '>';
      Out.PutNodeEnd();
      Stack.pop_back();
    } else {
      top.Next = node->NextNode;
      const int level = top.Level + 1;
      if (IsPlain<TXMLElement>(*node, ELEMENT_NODE)) {
        Open(static_cast<TXMLElement&>(*node), level);
      } else {
        PutNode(Out, *node, level);
      }
    }
  }

  TWriteBuffer& Out;
  std::vector<Frame> Stack;
};

}  // namespace

void TXMLElement::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { TElementWriter(out).Write(*this, level); });
}

}  // namespace XMLParser
