// An element and everything below it. The walk keeps the open elements on
// an explicit stack, so the depth of a tree is bounded by memory, not by
// the call stack.

#include <optional>
#include <typeinfo>
#include <vector>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/writer/NamespaceFixUp.h"
#include "XMLParser/writer/NodeForms.h"
#include "XMLParser/writer/WriteBuffer.h"

namespace XMLParser {

namespace {

// The kinds of node that give an element a content (and so an end tag).
bool IsContent(std::uint8_t type) {
  return type == ELEMENT_NODE || type == TEXT_NODE || type == CDATA_SECTION_NODE || type == COMMENT_NODE ||
         type == PROCESSING_INSTRUCTION_NODE || type == ENTITY_REFERENCE_NODE;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The nodes that make an element's content text for the layout: white space
// the indented layout added around them would be read back as theirs.
bool IsText(const TXMLNode& node) {
  switch (node.NodeType) {
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
      return !IsBlank(node.Value);
    case ENTITY_REFERENCE_NODE:
      return true;
    default:
      return false;
  }
}

bool IsSpaceAttribute(const TXMLNode& node) {
  return node.NodeType == ATTRIBUTE_NODE && node.Name == "xml:space";
}

// An xml:space attribute that switches: "preserve" or "default".
bool IsSpaceSwitch(const TXMLNode& node) {
  return IsSpaceAttribute(node) && (node.Value == "preserve" || node.Value == "default");
}

// Whether the element stands where white space is read back preserved: the
// nearest xml:space of its ancestors decides, else the document.
bool PreservesAround(const TXMLElement& element) {
  for (const TXMLNode* node = element.ParentNode; node != nullptr && node->NodeType == ELEMENT_NODE;
       node = node->ParentNode) {
    for (const TXMLNode* attribute = static_cast<const TXMLElement*>(node)->Nodes->getFirst();
         attribute != nullptr; attribute = attribute->NextNode) {
      if (IsSpaceSwitch(*attribute)) return attribute->Value == "preserve";
    }
  }
  return element.OwnerDocument != nullptr && element.OwnerDocument->PreserveWhiteSpace;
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
  explicit TElementWriter(TWriteBuffer& out) : Out(out) {
    if (TNamespaceFixUp::Needed()) FixUp.emplace();
  }

  void Write(TXMLElement& root, int level) {
    const bool wasInline = Out.Inline();
    const bool wasPreserving = Out.Preserving();
    // An element written on its own starts where its ancestors leave it.
    if (!wasInline) Out.SetPreserving(PreservesAround(root));
    Open(root, level);
    while (!Stack.empty()) Step();
    Out.SetInline(wasInline);
    Out.SetPreserving(wasPreserving);
  }

 private:
  struct Frame {
    TXMLElement* Element;
    TXMLNode* Next;  // the next node of Element to write
    int Level;
    bool StartedInline;    // its content is the first that is written inline
    bool OuterPreserving;  // the Preserving of the content around it
  };

  // The start tag with its attributes; an element with content stays open.
  void Open(TXMLElement& element, int level) {
    Out.PutIndent(level);
    Out << '<' << element.Name;
    if (FixUp) FixUp->PutAttributes(Out, element);
    bool hasContent = false;
    bool holdsText = false;
    const TXMLNode* space = nullptr;
    for (TXMLNode* node = element.Nodes->getFirst(); node != nullptr; node = node->NextNode) {
      if (node->NodeType == ATTRIBUTE_NODE) {
        if (!FixUp) PutNode(Out, *node, level);
        if (IsSpaceSwitch(*node)) space = node;
      } else {
        hasContent = hasContent || IsContent(node->NodeType);
        holdsText = holdsText || IsText(*node);
      }
    }
    if (!hasContent) {
      if (FixUp) FixUp->Close();
      Out << "/>";
      Out.PutNodeEnd();
      return;
    }
    Out << '>';
    const bool outerPreserving = Out.Preserving();
    if (space != nullptr) Out.SetPreserving(space->Value == "preserve");
    // Preserved content keeps only the white space it holds, so it is
    // written inline even when it holds no text.
    const bool startsInline = !Out.Inline() && (holdsText || Out.Preserving());
    if (startsInline) {
      Out.SetInline(true);
    } else {
      Out.PutNodeEnd();
    }
    Stack.push_back(Frame{&element, element.Nodes->getFirst(), level, startsInline, outerPreserving});
  }

  // Writes the next node of the innermost open element, or closes it.
  void Step() {
    Frame& top = Stack.back();
    TXMLNode* node = top.Next;
    while (node != nullptr && node->NodeType == ATTRIBUTE_NODE) node = node->NextNode;
    if (node == nullptr) {
      Out.PutIndent(top.Level);
      Out << "</" << top.Element->Name << '>';
      if (top.StartedInline) Out.SetInline(false);
      Out.SetPreserving(top.OuterPreserving);
      Out.PutNodeEnd();
      Stack.pop_back();
      if (FixUp) FixUp->Close();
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
  // Only once names were bound to namespaces (NamespaceFixUp.h).
  std::optional<TNamespaceFixUp> FixUp;
};

}  // namespace

void TXMLElement::Write(TStream* stream, int level) {
  WriteThrough(stream, *this, [this, level](TWriteBuffer& out) { TElementWriter(out).Write(*this, level); });
}

}  // namespace XMLParser
