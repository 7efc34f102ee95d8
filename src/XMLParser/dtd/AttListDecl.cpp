// Attribute-list declarations: the list of one element, its attribute definitions
// and the enumerations of allowed values or notations they hold.

#include "XMLParser/dtd/AttListDecl.h"

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclarationIndex.h"
#include "XMLParser/dtd/Enumeration.h"
#include "XMLParser/framework/HandOver.h"

namespace XMLParser {

TAttListDecl::TAttListDecl(const std::string& name, TXMLDocument* document)
    : TAttListDecl(TNodeName(name), document) {}

// AttDefs is declared before Index and so is built first; Index then gets a pointer to a list that
// already exists.
TAttListDecl::TAttListDecl(const TNodeName& name, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, ATT_LIST_DECL_NODE, document),
      AttDefs(std::make_unique<TCountedNodeList>(document, nullptr, this)),
      Index(AttDefs.get()) {}

TAttListDecl::~TAttListDecl() = default;

// The list has no owner node, so the declaration is set as the parent by hand.
bool TAttListDecl::AddAtt(TAttDef* def) {
  // The first definition of a name stands: with "id" already listed, a second "id" returns false
  // before any link is made, and def stays with the caller.
  if (Index.find(ATT_DEF_NODE, def->Name) != nullptr) return false;
  Index.append(def);
  def->ParentNode = this;
  return true;
}

TAttDef* TAttListDecl::GetAtt(const std::string& name) const {
  return Index.findAs<TAttDef>(ATT_DEF_NODE, name);
}

TAttDef::TAttDef(const std::string& name, std::uint8_t attType, const std::string& defaultValue,
                 std::uint8_t defaultKind)
    : TXMLNode(CheckedName{}, name, ATT_DEF_NODE, nullptr),
      AttType(attType),
      DefaultValue(defaultValue),
      DefaultKind(defaultKind) {}

TAttDef::TAttDef(const std::string& name) : TAttDef(name, 0, "", 0) {}

// AttType, DefaultValue and DefaultKind keep the initial values given in the class (0, empty, 0)
// until they are assigned.
TAttDef::TAttDef(const TNodeName& name, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, ATT_DEF_NODE, document) {}

TAttDef::~TAttDef() = default;

// The enumeration is copied node by node, so the copy shares nothing.
TAttDef* TAttDef::cloneNode() const {
  // This constructor passes no document on, so the copy's OwnerDocument is nil whatever the source
  // has, and the name goes through the XML name test again.
  auto copy = std::make_unique<TAttDef>(Name, AttType, DefaultValue, DefaultKind);
  copy->Value = Value;
  copy->ExternallyDeclared = ExternallyDeclared;
  if (Enumeration) {
    copy->Enumeration = std::make_unique<TEnumeration>();
    for (const TXMLNode* value = Enumeration->Elements->getFirst(); value != nullptr;
         value = value->NextNode) {
      copy->Enumeration->AddElement(value->cloneNode());
    }
  }
  return copy.release();
}

TEnumeration::TEnumeration() : TEnumeration(nullptr) {}

// A given list is used as it is, with whatever it already holds; nil gets a new empty list, so
// Elements is set either way before setHolder is called on it.
TEnumeration::TEnumeration(TNodeList* list)
    : TXMLNode("", ENUMERATION_NODE, nullptr), Elements(list != nullptr ? list : new TNodeList(nullptr)) {
  Elements->setHolder(this);
}

TEnumeration::~TEnumeration() = default;

void TEnumeration::AddElement(const std::string& value) { AddElement(TNodeName(value)); }

void TEnumeration::AddElement(const TNodeName& value) {
  HandOver(std::make_unique<TXMLNode>(value, ENUMERATION_VALUE_NODE, nullptr), &TNodeList::appendChild,
           Elements);
}

// The node must not be linked in another list, as a node stands in at most one; TAttDef::cloneNode
// meets this by passing fresh copies.
void TEnumeration::AddElement(TXMLNode* node) { Elements->appendChild(node); }

}  // namespace XMLParser
