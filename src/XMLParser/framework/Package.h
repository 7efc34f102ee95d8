#pragma once

#include <cstdint>

namespace XMLParser {

// One unit contained in a package, with its start-up and shut-down work
// (either may be null).
struct TPackageUnitEntry {
  const char* Name;
  void (*Initialization)();
  void (*Finalization)();
};

// What a package tells the program that loads it. Plain data, so that it can
// be handed out through a C entry point.
struct TPackageInfoTable {
  std::uint16_t Version[4];  // major, minor, release, build
  int RequiresCount;
  const char* const* Requires;  // the packages this one needs loaded first
  int UnitCount;
  const TPackageUnitEntry* Units;  // in initialization order; the package's own unit last
};

// Runs a package's unit initializations once however often it is loaded:
// nested loads and unloads are counted, and only the first load and the last
// unload do any work.
class TPackageStartup {
 public:
  explicit TPackageStartup(const TPackageInfoTable& table) : Table(table) {}

  // The first call runs the initializations in order. If one raises, the
  // units already initialized are finalized in reverse and the package counts
  // as not loaded.
  void Initialize();
  // The call that balances the first Initialize runs the finalizations in
  // reverse order; an unbalanced call does nothing.
  void Finalize();
  int LoadCount() const { return Count; }

 private:
  void FinalizeUnits(int count);

  const TPackageInfoTable& Table;
  int Count = 0;
};

}  // namespace XMLParser
