#include "framework/Exception.h"

#include "framework/SysUtils.h"

namespace XMLParser {

void RaiseListIndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

}  // namespace XMLParser
