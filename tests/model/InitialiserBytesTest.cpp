/*
 * Checks that each record initialiser writes every byte of its record: it runs the initialiser on
 * two records pre-filled with different patterns and compares them byte for byte. The whole set is
 * repeated for each design standard and both unit systems, which the loop writes into the global
 * DesignCond before each round.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"

using namespace vek;

namespace {

// Dialogs compare records whole with memcmp, so an initialiser must leave no byte (padding
// included) that depends on what the memory held before.
template <typename Record, typename Init>
void ExpectSameBytesFromAnyMemory(Init init, const char* name) {
  Record a, b;
  // 0x5A and 0xA5 differ in every bit, so any byte the initialiser leaves unwritten, padding
  // included, makes the memcmp fail.
  std::memset(&a, 0x5A, sizeof a);
  std::memset(&b, 0xA5, sizeof b);
  init(a);
  init(b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << name;
}

}  // namespace

TEST(InitialiserBytes, EveryInitialiserWritesEveryByte) {
  // Puts the global records in a defined state before the loops change only BodyStandard and
  // UnitSystem.
  InitDesignCond(DesignCond, 2);
  InitMatUnitWeight(MatUnitWeight);
  for (int standard = 0; standard < kDesignStandardCount; ++standard) {
    for (int units = 0; units < 2; ++units) {
      DesignCond.BodyStandard = standard;
      DesignCond.UnitSystem = units;
      ExpectSameBytesFromAnyMemory<DesignCondRecord>([](auto& r) { InitDesignCond(r, 2); }, "DesignCond");
      ExpectSameBytesFromAnyMemory<DimBoxRecord>([](auto& r) { InitDimBox(r); }, "DimBox");
      ExpectSameBytesFromAnyMemory<FrameEditRecord>([](auto& r) { InitFrameEdit(r); }, "FrameEdit");
      ExpectSameBytesFromAnyMemory<ResultFlagsRecord>([](auto& r) { InitResultFlags(r); }, "ResultFlags");
      ExpectSameBytesFromAnyMemory<SupportSpringRecord>([](auto& r) { InitSupportSpring(r); }, "SupportSpring");
      ExpectSameBytesFromAnyMemory<DirectFoundRecord>([](auto& r) { InitDirectFound(r, 0); }, "DirectFound");
      ExpectSameBytesFromAnyMemory<EarthPressureRecord>([](auto& r) { InitEarthPressure(r); }, "EarthPressure");
      ExpectSameBytesFromAnyMemory<SiloPressureRecord>([](auto& r) { InitSiloPressure(r); }, "SiloPressure");
      ExpectSameBytesFromAnyMemory<AllowStressRecord>([](auto& r) { InitAllowStress(r, 0); }, "AllowStress");
      ExpectSameBytesFromAnyMemory<MatUnitWeightRecord>([](auto& r) { InitMatUnitWeight(r); }, "MatUnitWeight");
      ExpectSameBytesFromAnyMemory<CndCRecord>([](auto& r) { InitCndC(r); }, "cndC");
      ExpectSameBytesFromAnyMemory<OptDRecord>([](auto& r) { InitOptD(r, 2); }, "optD");
      ExpectSameBytesFromAnyMemory<StirrupCondRecord>([](auto& r) { InitStirrupCond(r); }, "StirrupCond");
      ExpectSameBytesFromAnyMemory<AnchorCondRecord>([](auto& r) { InitAnchorCond(r); }, "AnchorCond");
      ExpectSameBytesFromAnyMemory<WheelLoadTableRecord>([](auto& r) { InitWheelLoadTable(r); }, "WheelLoadTable");
    }
  }
  // Resets DesignCond so later tests do not inherit the last standard and unit system of the loop.
  InitDesignCond(DesignCond, 2);
}
