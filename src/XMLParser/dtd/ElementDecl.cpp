// Element declarations and the content models they hold: particles, groups and
// the rules a model's construction checks.

#include "XMLParser/dtd/ElementDecl.h"

#include <vector>

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DeclarationIndex.h"
#include "XMLParser/framework/Stream.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/ContentModelParser.h"

namespace XMLParser {

TElementDecl::TElementDecl(const std::string& name, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, ELEMENT_DECL_NODE, document) {}

TElementDecl::TElementDecl(const TNodeName& name, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, ELEMENT_DECL_NODE, document) {}

TElementDecl::TElementDecl(const std::string& name, std::uint8_t contentType, TXMLDocument* document)
    : TElementDecl(name, document) {
  ContentModel = std::make_unique<TContentModel>(contentType);
}

TElementDecl::~TElementDecl() = default;

void TElementDecl::SetContentModel(TContentModel* model) {
  if (model != ContentModel.get()) ContentModel.reset(model);
}

namespace {

// Whether a node on the raw next links from node, node included, has one of
// the two occurrence codes.
bool AnyOccurrence(const TXMLNode* node, std::uint8_t first, std::uint8_t second) {
  for (; node != nullptr; node = node->NextNode) {
    if (node->NodeType == first || node->NodeType == second) return true;
  }
  return false;
}

}  // namespace

TContentModel::TContentModel(std::uint8_t contentType)
    : TXMLNode("", CONTENT_MODEL_NODE, nullptr),
      Elements(std::make_unique<TCountedNodeList>(nullptr, this)),
      ContentType(contentType) {}

TContentModel::TContentModel(const std::string& text) : TContentModel(std::uint8_t{0}) {
  TContentModelParser parser(nullptr);
  TContentModel* parsed = nullptr;
  parser.Parse(text, parsed);
  std::unique_ptr<TContentModel> owned(parsed);
  if (owned) takeOver(*owned);
}

TContentModel::~TContentModel() = default;

// The parsed particles move over to this model, which becomes their parent.
void TContentModel::takeOver(TContentModel& parsed) {
  ContentType = parsed.ContentType;
  Delimiter = parsed.Delimiter;
  NodeType = parsed.NodeType;
  Elements.swap(parsed.Elements);
  MixedNames.swap(parsed.MixedNames);
  RepeatedNames.swap(parsed.RepeatedNames);
  Elements->setHolder(this);
  parsed.Elements->setHolder(&parsed);
}

void TContentModel::AddElement(const std::string& name, std::uint8_t occurrence) {
  auto leaf = std::make_unique<TXMLNode>(name, occurrence, nullptr);
  if (ContentType != ctMIXED) {
    Elements->appendChild(leaf.get());
  } else {
    if (!MixedNames) MixedNames = std::make_unique<TDeclarationIndex>(Elements.get());
    if (MixedNames->find(occurrence, name) != nullptr) {
      throw EDOMException(DUPLICATE_MIXED_NAME_ERR,
                          "Duplicate types declaration is not allowed in mixed content.");
    }
    MixedNames->append(leaf.get());
  }
  leaf.release();
}

void TContentModel::AddReadElement(const std::string& name, std::uint8_t occurrence) {
  const TXMLNode* same = ContentType == ctMIXED && MixedNames ? MixedNames->find(occurrence, name) : nullptr;
  if (same != nullptr) {
    // Names that differ in case only are two names to XML, one to the
    // look-ups of the model.
    if (same->Name == name) RepeatedNames.push_back(name);
    return;
  }
  AddElement(name, occurrence);
}

void TContentModel::AddElement(TContentModel* model) { Elements->appendChild(model); }

// Depth-first in written order, with an explicit stack: a group (a child with
// an empty name) is searched before the children that follow it.
TXMLNode* TContentModel::GetElement(const std::string& name) const {
  std::vector<TXMLNode*> pending{Elements->getFirst()};
  while (!pending.empty()) {
    TXMLNode* node = pending.back();
    pending.pop_back();
    if (node == nullptr) continue;
    if (SameText(node->Name, name)) return node;
    pending.push_back(node->NextNode);
    const auto* group = dynamic_cast<const TContentModel*>(node);
    if (node->Name.empty() && group != nullptr) pending.push_back(group->Elements->getFirst());
  }
  return nullptr;
}

bool TContentModel::HasRequired(const TXMLNode* node) { return AnyOccurrence(node, ocOnce, ocOneOrMore); }

bool TContentModel::HasNotRequired(const TXMLNode* node) {
  return AnyOccurrence(node, ocOptional, ocZeroOrMore);
}

std::string TContentModel::ToString() {
  TStringStream stream;
  Write(&stream, 0);
  return stream.DataString();
}

}  // namespace XMLParser
