// libFuzzer target: sequences of tree operations on up to three documents,
// misuse included: linking a node into its own subtree, a document into any
// list, or a node into a list of another document, removing a node twice or
// from the wrong list, deleting a document whose nodes were moved out,
// grafting, cloning, clearing, writing and validating. After every step
// every list must be consistent, no node may be reached twice, no document
// may be linked, and every linked node must name its list's document.
// Each input byte pair is one step: an operation code and an argument byte;
// more argument bytes are taken as needed.

#include <XMLParser/XMLParser.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "FuzzSupport.h"
#include "XMLParser/dom/SubtreeDocument.h"

using namespace XMLParser;
using namespace FuzzSupport;

namespace {

constexpr int DocumentCount = 3;
constexpr std::size_t MaxNodes = 96;

class TBytes {
 public:
  TBytes(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}
  bool empty() const { return Position >= Size; }
  std::uint8_t next() { return Position < Size ? Data[Position++] : 0; }

 private:
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t Position = 0;
};

class TTreeOps {
 public:
  TTreeOps() {
    for (auto& doc : Documents) doc = std::make_unique<TXMLDocument>();
  }
  ~TTreeOps() {
    for (TXMLNode* node : Loose) delete node;
  }

  void step(TBytes& bytes);
  void check();

 private:
  TXMLDocument* document(std::uint8_t b) { return Documents[b % DocumentCount].get(); }
  // A reachable node chosen by b; nil for b's highest values, so that nil
  // arguments are tried too.
  TXMLNode* pick(std::uint8_t b) const {
    if (Reached.empty()) return nullptr;
    const std::size_t index = b % (Reached.size() + 1);
    return index < Reached.size() ? Reached[index] : nullptr;
  }
  TXMLNode* pickHolder(std::uint8_t b) const {
    TXMLNode* node = pick(b);
    return node != nullptr && node->heldNodes() != nullptr ? node : nullptr;
  }
  TXMLNode* pickInList(const TNodeList* list, std::uint8_t b) const {
    TXMLNode* node = list->getFirst();
    for (int i = b % 8; i > 0 && node != nullptr; --i) node = node->NextNode;
    return node;
  }

  void create(TBytes& bytes);
  void link(TBytes& bytes, std::uint8_t operation);
  void remove(TBytes& bytes);
  void deleteDocument(std::uint8_t b);
  void deleteLoose(std::uint8_t b);
  void typedOperation(TBytes& bytes);
  void keep(TXMLNode* node) {
    if (node != nullptr) Loose.push_back(node);
  }
  // Loose nodes that an operation linked now belong to their list.
  void dropLinked();

  std::unique_ptr<TXMLDocument> Documents[DocumentCount];
  std::vector<TXMLNode*> Loose;
  std::vector<TXMLNode*> Reached;
};

void TTreeOps::create(TBytes& bytes) {
  if (Reached.size() >= MaxNodes) return;
  TXMLDocument* doc = document(bytes.next());
  switch (bytes.next() % 11) {
    case 0:
      keep(doc->createElement("e"));
      break;
    case 1:
      keep(doc->createTextNode("t"));
      break;
    case 2:
      keep(doc->createComment("c"));
      break;
    case 3:
      keep(doc->createCDATASection("d"));
      break;
    case 4:
      keep(doc->createProcessingInstruction("p", "v"));
      break;
    case 5:
      keep(doc->createAttribute("a", "1"));
      break;
    case 6:
      keep(doc->createDocumentFragment());
      break;
    case 7:
      keep(new TDocumentType("r", doc));
      break;
    case 8:
      keep(new TContentModel(ctCHILDREN));
      break;
    case 9:
      keep(new TAttListDecl("l", doc));
      break;
    default:
      keep(new TEnumeration());
      break;
  }
}

void TTreeOps::link(TBytes& bytes, std::uint8_t operation) {
  TXMLNode* node = pick(bytes.next());
  TXMLNode* holder = pickHolder(bytes.next());
  if (holder == nullptr) return;
  TNodeList* list = holder->heldNodes();
  TXMLNode* ref = pickInList(list, bytes.next());
  tolerateLibraryErrors([&] {
    switch (operation % 5) {
      case 0:
        list->appendChild(node);
        break;
      case 1:
        list->insertBefore(node, ref);
        break;
      case 2:
        list->insertAfter(node, ref);
        break;
      case 3:
        keep(list->replaceChild(node, ref));
        break;
      default: {
        TXMLNode* source = pickHolder(bytes.next());
        if (source != nullptr) list->addList(source->heldNodes());
        break;
      }
    }
  });
}

// From a list that may not hold the node at all, or a node not linked.
void TTreeOps::remove(TBytes& bytes) {
  TXMLNode* node = pick(bytes.next());
  TXMLNode* holder = pickHolder(bytes.next());
  if (holder == nullptr) return;
  tolerateLibraryErrors([&] { keep(holder->heldNodes()->removeChild(node)); });
}

// Nodes made by the document but left out of it keep naming it; they are
// told it is gone, as a caller deleting a document would have to.
void TTreeOps::deleteDocument(std::uint8_t b) {
  std::unique_ptr<TXMLDocument>& doc = Documents[b % DocumentCount];
  for (TXMLNode* node : Loose) {
    if (node->OwnerDocument == doc.get()) setSubtreeDocument(node, nullptr);
  }
  doc = std::make_unique<TXMLDocument>();
}

void TTreeOps::deleteLoose(std::uint8_t b) {
  if (Loose.empty()) return;
  const std::size_t index = b % Loose.size();
  delete Loose[index];
  Loose.erase(Loose.begin() + static_cast<std::ptrdiff_t>(index));
}

void TTreeOps::typedOperation(TBytes& bytes) {
  const std::uint8_t choice = bytes.next();
  TXMLNode* first = pick(bytes.next());
  TXMLNode* second = pick(bytes.next());
  auto* element = dynamic_cast<TXMLElement*>(first);
  auto* container = dynamic_cast<TContainer*>(first);
  auto* doc = dynamic_cast<TXMLDocument*>(first);
  tolerateLibraryErrors([&] {
    switch (choice % 9) {
      case 0:
        if (container != nullptr) container->setAttributeNode(dynamic_cast<TXMLAttr*>(second));
        break;
      case 1:
        if (doc != nullptr) doc->setDocumentElement(dynamic_cast<TXMLElement*>(second));
        break;
      case 2:
        if (doc != nullptr) doc->setDocumentType(dynamic_cast<TDocumentType*>(second));
        break;
      case 3:
        if (auto* model = dynamic_cast<TContentModel*>(first))
          model->AddElement(dynamic_cast<TContentModel*>(second));
        break;
      case 4:
        // Copies: the trees would double with every graft of an element
        // into itself.
        if (element != nullptr && Reached.size() < MaxNodes)
          element->InsertElementContent(dynamic_cast<TXMLElement*>(second));
        break;
      case 5:
        if (second != nullptr && Reached.size() < MaxNodes) keep(second->cloneNode());
        break;
      case 6:
        if (doc != nullptr) doc->Clear();
        break;
      case 7:
        // Writing and validating read the whole tree, however it was built.
        if (doc != nullptr) {
          writeToMemory(*doc, wmStandalone);
          // One parser for every input: making one costs more than a step.
          static TXMLParser parser(nullptr);
          parser.Validate(doc);
          doc->Parser = nullptr;
        }
        break;
      default:
        if (container != nullptr) delete container->removeAttribute("a");
        break;
    }
  });
}

void TTreeOps::step(TBytes& bytes) {
  const std::uint8_t operation = bytes.next();
  switch (operation % 8) {
    case 0:
      create(bytes);
      break;
    case 1:
    case 2:
      link(bytes, bytes.next());
      break;
    case 3:
      remove(bytes);
      break;
    case 4:
      deleteDocument(bytes.next());
      break;
    case 5:
      deleteLoose(bytes.next());
      break;
    default:
      typedOperation(bytes);
      break;
  }
  dropLinked();
}

void TTreeOps::dropLinked() {
  std::vector<TXMLNode*> stillLoose;
  for (TXMLNode* node : Loose) {
    if (!node->isLinked()) stillLoose.push_back(node);
  }
  Loose.swap(stillLoose);
}

void checkList(const TNodeList& list, std::vector<TXMLNode*>& pending) {
  const TXMLNode* previous = nullptr;
  for (TXMLNode* node = list.getFirst(); node != nullptr; node = node->NextNode) {
    if (node->PreviousNode != previous) fail("a node's previous link does not lead back");
    if (!list.contains(node)) fail("a node does not know its list");
    if (node->ParentNode != list.OwnerNode) fail("a node's parent is not its list's owner");
    if (node->OwnerDocument != list.Document) fail("a node names another document than its list");
    pending.push_back(node);
    previous = node;
  }
  if (list.getLast() != previous) fail("a list's last node is not the end of its chain");
}

void TTreeOps::check() {
  Reached.clear();
  std::unordered_set<const TXMLNode*> seen;
  std::vector<TXMLNode*> pending;
  for (auto& doc : Documents) pending.push_back(doc.get());
  for (TXMLNode* node : Loose) {
    if (node->isLinked() || node->ParentNode != nullptr) fail("a loose node is linked");
    pending.push_back(node);
  }
  while (!pending.empty()) {
    TXMLNode* node = pending.back();
    pending.pop_back();
    if (!seen.insert(node).second) fail("a node is reached twice");
    if (dynamic_cast<TXMLDocument*>(node) != nullptr && node->isLinked()) fail("a document is linked");
    Reached.push_back(node);
    if (const TNodeList* held = node->heldNodes()) checkList(*held, pending);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes bytes(data, size);
  TTreeOps ops;
  ops.check();
  while (!bytes.empty()) {
    ops.step(bytes);
    ops.check();
  }
  return 0;
}
