#pragma once

namespace XMLParser {

// How a document writes its document type and external entities.
enum TWriteMode { wmStandard, wmStandalone, wmLinkedDTD, wmExternalDTD, wmAllExternal };

}  // namespace XMLParser
