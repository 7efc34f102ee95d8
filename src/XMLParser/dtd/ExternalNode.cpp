#include "XMLParser/dtd/ExternalNode.h"

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/SysUtils.h"
#include "XMLParser/parser/XMLParser.h"

namespace XMLParser {

void TExternalNode::SetSystemLiteral(const std::string& literal) {
  SystemLiteral = literal;
  Retrieve();
}

std::string TExternalNode::FindExternalFile() {
  if (FileExists(PublicLiteral)) return PublicLiteral;
  if (FileExists(SystemLiteral)) return SystemLiteral;
  TXMLParser* parser = OwnerDocument != nullptr ? OwnerDocument->Parser : nullptr;
  if (parser != nullptr && parser->OnFileNotFound) {
    parser->OnFileNotFound(this, SystemLiteral.empty() ? PublicLiteral : SystemLiteral);
  }
  return std::string();
}

}  // namespace XMLParser
