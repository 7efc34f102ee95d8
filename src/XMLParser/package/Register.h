#pragma once

#include "XMLParser/framework/ComponentRegistry.h"

namespace XMLParser {

// Puts the parser component on the designer's palette page "XMLparser";
// called by the designer when the package is installed.
void Register();

// The registry's record of TXMLParser: its published properties and palette
// bitmap.
const TComponentClassInfo& XMLParserClassInfo();

}  // namespace XMLParser
