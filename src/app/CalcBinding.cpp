/*
 * Connects the calculation to the commands and the results tree. It installs the box and wing
 * hooks only when none is present, so a hook set earlier is kept. It then fills a CalcResultAccess
 * table with functions that read the result arrays. These accessors check their indices and return
 * a neutral value outside the arrays: zero pressure, a satisfied bearing, default-built records.
 */
#include "app/CalcBinding.h"

#include <string>

#include "app/CalcCommands.h"
#include "app/ResultTreeStates.h"
#include "calc/design/BearingCheck.h"
#include "calc/design/ShearCheck.h"
#include "calc/design/UpliftCheck.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingResults.h"
#include "calc/CalcDriver.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/longitudinal/Longitudinal.h"
#include "model/ApproachSlab.h"

namespace vek {

namespace {

// Bounds shared by the slab and ground reaction arrays.
bool InRange(int earthCase, int combination) {
  return earthCase >= 0 && earthCase < kEarthCases && combination >= 0 &&
         combination < kReactionCombinations;
}

// Pressures under the two outer wall axes (bottom-slab reaction) and at the two edges (ground
// reaction); side 0 left, 1 right.
double SlabReactionPressure(int e, int c, int side) {
  // An earth case or combination outside the arrays reads as zero pressure.
  if (!InRange(e, c)) return 0.0;
  return side == 0 ? SlabReaction[e][c].QL : SlabReaction[e][c].QR;
}

double GroundReactionPressure(int e, int c, int side) {
  if (!InRange(e, c)) return 0.0;
  return side == 0 ? GroundReaction[e][c].Q1 : GroundReaction[e][c].Q2;
}

// Uses the bounds kEarthCaseMax and kLoadCaseMax, not those of InRange. A case outside them counts
// as satisfied (1).
int BearingSatisfied(int e, int c) {
  if (e < 0 || e >= kEarthCaseMax || c < 0 || c >= kLoadCaseMax) return 1;
  return BearingResult[e][c].BearingOk;
}

// v is reset first, so a block outside the range yields default values.
void ShearValues(int block, int index, ShearPositionValues& v) {
  v = ShearPositionValues{};
  if (block < 0 || block >= kShearBlocks) return;
  v = ShearValuesAt(ShearResult.Block[block], index);
}

double UpliftSafety() { return UpliftResult.SafetyFactor; }

void ApproachSlabStressesOf(int side, ApproachSlabStresses& v) {
  v = ApproachSlabStresses{};
  // A side outside the range leaves the default-built record in v.
  if (side < 0 || side >= kApproachSlabSides) return;
  const ApproachSlabResultRecord& r = ApproachSlabResult[side];
  v = {r.ConcreteStress, r.SteelStress, r.StressNotComputable};
}

}  // namespace

void InstallCalculationHooks() {
  if (!HasBoxCalculation()) {
    SetBoxCalculationHook([](int mode, std::string& message) {
      // On failure, message receives CalcFailureMessage for the caller to show.
      if (RunBoxCalculation(mode) == CalcOk) return true;
      message = CalcFailureMessage();
      return false;
    });
  }
  if (!HasWingCalculation()) {
    SetWingCalculationHook([](int mode, std::string&) {
      RunWingCalculation(mode);  // the wing calculation always runs to its end
      return true;
    });
  }
  CalcResultAccess access;
  access.slabReaction = &SlabReactionPressure;
  access.groundReaction = &GroundReactionPressure;
  access.bearing = &BearingSatisfied;
  access.shear = &ShearValues;
  access.longStress = &LongStresses;
  access.wingNoBars = &WingSectionNoBars;
  access.wingCornerNoBars = &WingCornerNoBars;
  access.wingSideWallNotCarried = &WingSideWallNotCarried;
  access.upliftSafety = &UpliftSafety;
  access.approachSlab = &ApproachSlabStressesOf;
  // Called on every install, unlike the hooks, so installing again always replaces the accessor
  // table.
  SetCalcResultAccess(access);
}

}  // namespace vek
