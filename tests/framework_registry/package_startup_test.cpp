/*
 * Checks how a package's units are started and stopped under a load count. TPackageStartup walks a
 * static table of units, and the units' functions write to the shared Log, so the tests can read
 * off which ran and in what order. The count decides when the walk happens: on the first
 * Initialize and on the Finalize that matches it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "XMLParser/framework/Package.h"

using namespace XMLParser;

namespace {

// What the units below did, in order.
std::vector<std::string> Log;

void InitializeFirst() { Log.push_back("init First"); }
void FinalizeFirst() { Log.push_back("fini First"); }
void InitializeSecond() { Log.push_back("init Second"); }
void FinalizeSecond() { Log.push_back("fini Second"); }
void FailToInitialize() { throw std::runtime_error("cannot start"); }

// Quiet has neither function, so both walks must skip null pointers.
const TPackageUnitEntry Units[] = {
    {"First", &InitializeFirst, &FinalizeFirst},
    {"Quiet", nullptr, nullptr},
    {"Second", &InitializeSecond, &FinalizeSecond},
};
const TPackageInfoTable Table = {{1, 0, 0, 0}, 0, nullptr, 3, Units};

// Failing carries FinalizeSecond as its finalizer, so a wrong call to it would show up in Log as
// "fini Second".
const TPackageUnitEntry FailingUnits[] = {
    {"First", &InitializeFirst, &FinalizeFirst},
    {"Failing", &FailToInitialize, &FinalizeSecond},
    {"Second", &InitializeSecond, &FinalizeSecond},
};
const TPackageInfoTable FailingTable = {{1, 0, 0, 0}, 0, nullptr, 3, FailingUnits};

class PackageStartup : public ::testing::Test {
 protected:
  void SetUp() override { Log.clear(); }
};

TEST_F(PackageStartup, OnlyTheFirstLoadInitializesInOrder) {
  TPackageStartup startup(Table);
  startup.Initialize();
  startup.Initialize();
  EXPECT_EQ(startup.LoadCount(), 2);
  EXPECT_EQ(Log, (std::vector<std::string>{"init First", "init Second"}));
}

TEST_F(PackageStartup, OnlyTheLastUnloadFinalizesInReverse) {
  TPackageStartup startup(Table);
  startup.Initialize();
  startup.Initialize();
  Log.clear();
  startup.Finalize();
  EXPECT_TRUE(Log.empty());
  startup.Finalize();
  EXPECT_EQ(Log, (std::vector<std::string>{"fini Second", "fini First"}));
}

TEST_F(PackageStartup, AnUnbalancedUnloadDoesNothing) {
  TPackageStartup startup(Table);
  startup.Finalize();
  EXPECT_EQ(startup.LoadCount(), 0);
  // Had the count dropped to -1 before, this call would only bring it back to 0. Both units
  // starting shows that it stayed at 0.
  startup.Initialize();
  EXPECT_EQ(Log, (std::vector<std::string>{"init First", "init Second"}));
}

TEST_F(PackageStartup, AFailedInitializationFinalizesTheUnitsBeforeIt) {
  TPackageStartup startup(FailingTable);
  EXPECT_THROW(startup.Initialize(), std::runtime_error);
  EXPECT_EQ(startup.LoadCount(), 0);
  EXPECT_EQ(Log, (std::vector<std::string>{"init First", "fini First"}));
  // The failed start left the count at 0, so this unload is an unbalanced one and First is not
  // finalized twice.
  startup.Finalize();
  EXPECT_EQ(Log.size(), 2u);
}

}  // namespace
