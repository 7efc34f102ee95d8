#include "dtd/AttDef.h"
#include "dtd/AttListDecl.h"
#include "dtd/ContentModel.h"
#include "dtd/ElementDecl.h"
#include "dtd/EntityDecl.h"
#include "dtd/Enumeration.h"
#include "dtd/Notation.h"
#include "dtd/Reference.h"

namespace XMLParser {

void TElementDecl::Write(TStream*, int) {}
void TContentModel::Write(TStream*, int) {}
void TAttListDecl::Write(TStream*, int) {}
void TAttDef::Write(TStream*, int) {}
void TEnumeration::Write(TStream*, int) {}
void TNotation::Write(TStream*, int) {}
void TCustomEntityDecl::Write(TStream*, int) {}
void TPEntityReference::Write(TStream*, int) {}

}  // namespace XMLParser
