/*
 * Makes attribute nodes and finds the type the document type declares for them. A new node
 * normalizes its value as it is built, while a clone takes the value over as it stands. The
 * declared type is not stored: each call looks it up through the parent and the owner document, so
 * the answer can change once the attribute is linked.
 */
#include "XMLParser/dom/Attr.h"

#include <utility>

#include "XMLParser/dom/Document.h"
#include "XMLParser/dom/NameCache.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/DocumentType.h"

namespace XMLParser {

TXMLAttr::TXMLAttr(const std::string& name, const std::string& value, TXMLDocument* document, bool standard)
    : TXMLAttr(std::string(name), std::string(value), document, standard) {}

TXMLAttr::TXMLAttr(std::string&& name, std::string&& value, TXMLDocument* document, bool standard)
    : TXMLNode(CheckedName{}, std::move(name), ATTRIBUTE_NODE, document), StandardAttributeFlag(standard) {
  Value = std::move(value);
  Normalize();
}

// Without a parent the attribute is CDATA, as Normalize would find.
TXMLAttr::TXMLAttr(LexedName, std::string&& name, std::string_view value, TXMLDocument* document)
    : TXMLAttr(LexedName{},
               document != nullptr ? document->lexedNames().Get(name) : TNodeName(std::move(name)), value,
               document) {}

// The source's value is normalized already, and a second pass would expand it again: &amp;lt; is
// held as &lt; and would turn into a bare <.
TXMLAttr::TXMLAttr(CopyTag, const TXMLAttr& source)
    : TXMLNode(CheckedName{}, source.Name, source.NodeType, source.OwnerDocument),
      StandardAttributeFlag(false) {
  Value = source.Value;
  Name.copyBinding(source.Name);
}

// Looked up in the document type as the definition of this name in the
// attribute-list declaration of the parent's name.
std::uint8_t TXMLAttr::GetAttrType() const {
  // Declarations are found by element name, which only a parent can supply.
  if (ParentNode == nullptr || OwnerDocument == nullptr) return atCDATA;
  const TDocumentType* documentType = OwnerDocument->getDocumentType();
  if (documentType == nullptr) return atCDATA;
  const TAttDef* definition = documentType->GetAttDef(ParentNode->Name, Name);
  return definition != nullptr ? definition->AttType : atCDATA;
}

TXMLAttr* TXMLAttr::cloneNode() const { return new TXMLAttr(CopyTag{}, *this); }

}  // namespace XMLParser
