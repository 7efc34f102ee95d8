#include "XMLParser/dom/ProcessingInstruction.h"

#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/Names.h"
#include "XMLParser/dom/NodeTypes.h"

namespace XMLParser {

namespace {

// Tested before the base construction, whose own name test cannot fail then.
const std::string& checkedTarget(const std::string& target, const std::string& data) {
  if (!isValidPIData(target, data)) {
    throw EDOMException(INVALID_CHARACTER_ERR,
                        "TXMLDocument.createProcessingInstruction: invalid character for name");
  }
  return target;
}

}  // namespace

TXMLPI::TXMLPI(const std::string& target, const std::string& data, TXMLDocument* document)
    : TXMLNode(CheckedName{}, checkedTarget(target, data), PROCESSING_INSTRUCTION_NODE, document) {
  Value = data;
}

TXMLPI::TXMLPI(CopyTag, const TXMLPI& source)
    : TXMLNode(CheckedName{}, source.Name, source.NodeType, source.OwnerDocument) {
  Value = source.Value;
}

TXMLPI* TXMLPI::cloneNode() const { return new TXMLPI(CopyTag{}, *this); }

}  // namespace XMLParser
