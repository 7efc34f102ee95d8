/*
 * Builds and copies processing instructions and extracts their data from the text written after a
 * target. Data that is exactly one quoted literal loses its quotes, and other data is kept as
 * written. A new node has target and data tested together before its base is built; Value is set
 * afterwards.
 */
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

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool IsQuotedPIData(std::string_view written) {
  if (written.empty() || (written[0] != '"' && written[0] != '\'')) return false;
  // The first repeat of the opening quote closes the literal, so "a" b is refused at the b, and a
  // lone quote has no close.
  const std::size_t close = written.find(written[0], 1);
  if (close == std::string_view::npos) return false;
  for (std::size_t i = close + 1; i < written.size(); ++i) {
    if (!IsWhiteSpace(written[i])) return false;
  }
  return true;
}

std::string PIDataOf(std::string_view written) {
  if (!IsQuotedPIData(written)) return std::string(written);
  // For "ab" the closing quote is at index 3, so 3 - 1 = 2 characters are taken; an empty literal
  // gives none.
  return std::string(written.substr(1, written.find(written[0], 1) - 1));
}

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
