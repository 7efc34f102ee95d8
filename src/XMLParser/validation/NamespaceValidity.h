#pragma once

namespace XMLParser {

class TXMLElement;

// With TXMLParser::Namespaces, a valid document is also namespace-valid:
// the values of the attributes declared ID, IDREF, IDREFS, ENTITY, ENTITIES
// or NOTATION, which name things, are names without a colon. Each value
// that holds one is a finding.
void ValidateNamespaceValues(TXMLElement& root);

}  // namespace XMLParser
