/*
 * Builds attribute definitions and makes deep copies of them: cloneNode passes the name, type and
 * default through the four-argument constructor, then sets what that constructor does not take,
 * namely Value, the external-declaration mark and the enumeration.
 */
#include "XMLParser/dtd/AttDef.h"

#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

TAttDef::TAttDef(const std::string& name, std::uint8_t attType, const std::string& defaultValue,
                 std::uint8_t defaultKind)
    : TXMLNode(CheckedName{}, name, ATT_DEF_NODE, nullptr),
      AttType(attType),
      DefaultValue(defaultValue),
      DefaultKind(defaultKind) {}

TAttDef::TAttDef(const std::string& name) : TAttDef(name, 0, "", 0) {}

TAttDef::~TAttDef() = default;

// The enumeration is copied node by node, so the copy shares nothing.
TAttDef* TAttDef::cloneNode() const {
  // The unique_ptr owns the half-built copy until release, so an exception while the values are
  // copied frees it.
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

}  // namespace XMLParser
