#include "dtd/DocumentType.h"

namespace XMLParser {

void TDocumentType::Write(TStream*, int) {}

}  // namespace XMLParser
