/*
 * Writes a document to a standard output stream by way of a string held in memory.
 */
#include <ostream>

#include "XMLParser/dom/Document.h"
#include "XMLParser/framework/Stream.h"

namespace XMLParser {

void TXMLDocument::Write(std::ostream& out) {
  TStringStream text;
  Write(&text);
  out << text.DataString();
}

}  // namespace XMLParser
