/*
 * Formats the offending index into the message and throws, never returning.
 */
#include "XMLParser/framework/Exception.h"

#include "XMLParser/framework/SysUtils.h"

namespace XMLParser {

void RaiseListIndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

}  // namespace XMLParser
