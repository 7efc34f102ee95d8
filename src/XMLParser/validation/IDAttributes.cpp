/*
 * Clones the ID attributes the tree has already gathered into a new list that the caller must
 * free.
 */
#include "XMLParser/validation/IDAttributes.h"

#include <memory>

#include "XMLParser/dom/Attr.h"
#include "XMLParser/dom/Element.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/validation/BoundTree.h"

namespace XMLParser {

TNodeList* CopyIDAttributes(const TBoundTree& tree, const TXMLElement& root) {
  auto list = std::make_unique<TNodeList>(root.OwnerDocument, const_cast<TXMLElement*>(&root));
  for (const TXMLAttr* attribute : tree.IDAttributes())
    HandOver(std::unique_ptr<TXMLNode>(attribute->cloneNode()), &TNodeList::appendChild, list.get());
  // Until this release the unique_ptr frees the list if a clone throws.
  return list.release();
}

}  // namespace XMLParser
