#include "dom/Document.h"

namespace XMLParser {

void TXMLDocument::Write(TStream*) {}
void TXMLDocument::Write(const std::string&) {}

}  // namespace XMLParser
