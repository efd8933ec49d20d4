/*
 * Switches a design to the other unit system by resetting each unit-dependent record to the
 * defaults of the new system rather than scaling it; only the concrete strengths are matched, by
 * their row in the strength classes. ConvertUnitSystem calls the per-record functions in a fixed
 * order, and several of them read DesignCond and MatUnitWeight, so the new unit system must
 * already be stored.
 */
#include "model/UnitConversion.h"

#include <algorithm>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/Tolerance.h"

namespace vek {

// Every column is scanned and a later match overwrites an earlier one, so duplicate classes
// resolve to the last row; a strength matching no class falls back to row 0.
int FindStrengthRow(double strength, int newUnit, int standard) {
  const int oldUnit = newUnit == UnitsSI ? UnitsConventional : UnitsSI;
  int row = 0;
  for (int i = 0; i < AllowStressColumnCount(standard); ++i) {
    if (CompareTol(strength, ConcreteStrengthOption(standard, oldUnit, i)) == 0) row = i;
  }
  return row;
}

double ConcreteStrengthInSi(double strength, int unitSystem, int standard) {
  // Searching from the last row down makes the first hit the same row FindStrengthRow keeps.
  if (unitSystem != UnitsConventional) return strength;
  // The last row of the class, as FindStrengthRow takes it.
  for (int i = AllowStressColumnCount(standard) - 1; i >= 0; --i)
    if (CompareTol(strength, ConcreteStrengthOption(standard, UnitsConventional, i)) == 0)
      return ConcreteStrengthOption(standard, UnitsSI, i);
  // One kgf/cm² is 9.80665 N over 100 mm², hence the division by 100.
  constexpr double kNewtonPerKgf = 9.80665;
  return strength * kNewtonPerKgf / 100.0;  // kgf/cm² to N/mm²
}

void ConvertSupportSprings(SupportSpringRecord& rec, int /*unit*/) {
  for (double& kv : rec.GroundKv) kv = 0.0;
  // A negative or oversized PileCount is clamped so the loop never runs past the pile arrays.
  const int piles = std::clamp(rec.PileCount, 0, kMaxPiles);
  for (int i = 0; i < piles; ++i) {
    rec.PileKv[i] = 0.0;
    rec.PileKh[i] = 0.0;
  }
}

void ConvertEarthPressure(EarthPressureRecord& rec, int /*unit*/) {
  for (double& q : rec.Surcharge) q = 0.0;
}

void ConvertAllowStress(AllowStressRecord& rec, int unit) {
  // rec.Sck still holds the old system's strength here; only its row is carried into the rebuilt
  // record.
  InitAllowStress(rec, FindStrengthRow(rec.Sck, unit, DesignCond.BodyStandard));
}

void ConvertUnitWeights(MatUnitWeightRecord& rec, int /*unit*/) { InitMatUnitWeight(rec); }

void ConvertWingAllow(WingAllowRecord& rec, int unit) {
  InitWingAllow(rec, FindStrengthRow(rec.Value[WingSigmaCk], unit, DesignCond.WingStandard));
}

void ConvertUnitSystem(int unit) {
  ConvertSupportSprings(SupportSpring, unit);
  ConvertEarthPressure(EarthPressure, unit);
  ConvertAllowStress(AllowStress, unit);
  ConvertUnitWeights(MatUnitWeight, unit);

  InitLoadCase(LoadCase);
  for (LiveLoadRecord& l : LiveLoad) InitLiveLoad(l);
  for (ArbDeadLoadRecord& a : ArbDeadLoad) InitArbDeadLoad(a);

  // The partial wing-condition reset reads MatUnitWeight.Gamma[1], so ConvertUnitWeights must have
  // run before this loop.
  for (int w = 0; w < kWingCount; ++w) {
    InitWingCond(WingCond[w], 1);
    InitWingSection(WingSection[w], 1);
    InitWingWind(WingWind[w], 1);
  }
  ConvertWingAllow(WingAllow, unit);
  InitWingLiveLoad(WingLiveLoad, 1);

  InitLongData(LongData, 1, unit);
  InitWheelLoadTable(WheelLoadTable);
  for (ApproachSlabRecord& a : ApproachSlab) InitApproachSlab(a, kApproachSlabAllowables);
  InitDirectFound(DirectFound, 1);
}

}  // namespace vek
