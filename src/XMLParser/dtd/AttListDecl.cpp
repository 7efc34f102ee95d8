#include "XMLParser/dtd/AttListDecl.h"

#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclarationIndex.h"

namespace XMLParser {

TAttListDecl::TAttListDecl(const std::string& name, TXMLDocument* document)
    : TXMLNode(CheckedName{}, name, ATT_LIST_DECL_NODE, document),
      AttDefs(std::make_unique<TNodeList>(document, nullptr, this)),
      Index(std::make_unique<TDeclarationIndex>(AttDefs.get())) {}

TAttListDecl::~TAttListDecl() = default;

// The list has no owner node, so the declaration is set as the parent by hand.
bool TAttListDecl::AddAtt(TAttDef* def) {
  if (Index->find(ATT_DEF_NODE, def->Name) != nullptr) return false;
  Index->append(def);
  def->ParentNode = this;
  return true;
}

TAttDef* TAttListDecl::GetAtt(const std::string& name) const {
  return Index->findAs<TAttDef>(ATT_DEF_NODE, name);
}

}  // namespace XMLParser
