/*
 * Counts loads, running the unit table forward on the first and backward on the last unload.
 */
#include "XMLParser/framework/Package.h"

namespace XMLParser {

void TPackageStartup::Initialize() {
  if (Count++ > 0) return;
  int initialized = 0;
  try {
    for (; initialized < Table.UnitCount; ++initialized) {
      if (Table.Units[initialized].Initialization != nullptr) Table.Units[initialized].Initialization();
    }
  } catch (...) {
    // If unit 2 throws, initialized is 2, so units 1 and 0 are finalized, but not unit 2.
    Count = 0;
    FinalizeUnits(initialized);
    throw;
  }
}

void TPackageStartup::Finalize() {
  if (Count == 0 || --Count > 0) return;
  FinalizeUnits(Table.UnitCount);
}

// The first count units, last to first.
void TPackageStartup::FinalizeUnits(int count) {
  for (int index = count - 1; index >= 0; --index) {
    if (Table.Units[index].Finalization != nullptr) Table.Units[index].Finalization();
  }
}

}  // namespace XMLParser
