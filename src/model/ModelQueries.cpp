/*
 * Answers questions about the current design by reading the global input records directly; the one
 * routine that writes back is the live-load wheel update. Index arguments are range-checked with
 * InRange or clamped, so an index outside its table yields 0 instead of an array read. Dimension
 * totals are summed from DimBox and scaled to millimetres on request by ToUnit, and the water
 * tests build on those totals.
 */
#include "model/ModelQueries.h"

#include <algorithm>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"

namespace vek {

namespace {
double ToUnit(double metres, int mm) { return mm ? metres * 1000.0 : metres; }
bool InRange(int i, int count) { return i >= 0 && i < count; }
}  // namespace

int GetDesignStandard(int which) {
  return which == 1 ? DesignCond.WingStandard : DesignCond.BodyStandard;
}
int GetCellCount() { return DesignCond.CellCount; }
int GetSupportType() { return DesignCond.SupportType; }
int GetRigidZoneFlag() { return DesignCond.RigidZone; }
int GetUnitSystem() { return DesignCond.UnitSystem; }
int GetApproachSlabFlag() { return DesignCond.ApproachSlabOn; }
int GetBendCheckType() { return cndC.BendPosType; }

int GetShearCheckKind() {
  const int* sw = cndC.swShearPos;
  // Example: joint and h/2 chosen gives 1 + 2 = 3, only 2d and arbitrary gives 2, and none gives
  // 0.
  int kind = sw[ShearAtJoint] ? 1 : 0;
  if (sw[ShearAt2d] || sw[ShearAtHalfH] || sw[ShearArbitrary]) kind += 2;
  return kind;
}

int GetFigureStyle() { return ResultFlags.FigureStyleFlag; }
int GetCoverScaling() { return ResultFlags.CoverScalingFlag; }

double GetTotalSpan(int mm) {
  return ToUnit(DimBox.AxisSpan[0] + DimBox.AxisSpan[1] + DimBox.AxisSpan[2], mm);
}

double GetTotalWidth(int mm) {
  double w = 0.0;
  for (int k = 3; k <= 9; ++k) w += DimBox.Dim[k];
  return ToUnit(w, mm);
}

double GetTotalHeight(int mm) {
  return ToUnit(DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2], mm);
}

double GetDepthToBottom() { return GetTotalHeight(0) + EarthPressure.FillThick; }

void GetWallAxisRange(double& first, double& last) {
  first = DimBox.Dim[6] / 2.0;
  int cells = GetCellCount();
  // CellCount is clamped to 1..3 before the spans are summed, so a count of 0 still adds one span
  // and a count of 5 adds three. With Dim[6] 0.4 and spans 3.0 and 2.5 for two cells, first is 0.2
  // and last 5.7.
  if (cells < 1) cells = 1;
  if (cells > 3) cells = 3;
  last = first;
  for (int c = 0; c < cells; ++c) last += DimBox.AxisSpan[c];
}

int HasBoxShape() { return DimBox.Dim[0] > 0.0 ? 1 : 0; }

int HasSiloPressure() {
  return (DesignCond.SiloPressureOn && (SiloPressure.On[0] || SiloPressure.On[1])) ? 1 : 0;
}

int HasWing(int i) { return (InRange(i, kWingCount) && DimWing[i].Dim[WingH1] > 0.0) ? 1 : 0; }

int GetWingLoadKind(int i) { return InRange(i, kWingCount) ? WingCond[i].OtherLoad : 0; }

int HasWingWindLoad(int i) {
  const int kind = GetWingLoadKind(i);
  return (kind != 0 && kind != 2) ? 1 : 0;
}

double GetWingHeightMm(int i) {
  if (!InRange(i, kWingCount)) return 0.0;
  const double* d = DimWing[i].Dim;
  const double wing = d[WingH1] + d[WingH2] + d[WingH4];
  const double box = d[WingHb] + d[WingH3];
  return (wing > box ? wing : box) * 1000.0;
}

int HasLongArbitraryLoad() { return (LongData.ArbLoadOn && LongData.ArbLoadCount) ? 1 : 0; }

int IsUnitLoadUsed(int u) {
  if (!InRange(u, kUnitLoadCount)) return 0;
  // CaseCount is clamped to the UnitSel rows that exist: a negative count finds nothing, and an
  // oversized one stops at kLoadCaseMax.
  const int cases = std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax);
  for (int c = 0; c < cases; ++c) {
    if (LoadCase.UnitSel[c][u]) return 1;
  }
  return 0;
}

int HasArbDeadLoad(int i) {
  return (InRange(i, kArbDeadLoadCaseCount) && ArbDeadLoad[i].Count != 0) ? 1 : 0;
}

int HasLiveLoad(int i, int withSurcharge) {
  if (!InRange(i, kLiveLoadCaseCount)) return 0;
  const LiveLoadRecord& l = LiveLoad[i];
  if (l.WheelCount != 0) return 1;
  return (withSurcharge && (IsNonZero(l.SurchargeV) || IsNonZero(l.SurchargeH))) ? 1 : 0;
}

int HasInnerWater(int i) {
  if (!InRange(i, kInnerWaterCases)) return 0;
  const int cells = std::clamp(GetCellCount(), 1, 3);
  for (int k = 0; k < cells; ++k) {
    if (IsNonZero(WaterLevel.InnerWater[i][k])) return 1;
  }
  return 0;
}

// Any CompareTol result other than 1 counts as submerged, so an equal comparison qualifies too.
int IsBoxSubmerged() { return CompareTol(GetTotalHeight(0), WaterLevel.WaterOutHeight) != 1; }

int IsWaterAboveTopAxis() {
  return CompareTol(GetTotalHeight(0) - DimBox.Dim[0] / 2.0, WaterLevel.WaterOutHeight) != 1;
}

double GetRearWheelLoad(int kind) {
  return (kind >= 1 && kind <= kTLoadKinds) ? WheelLoadTable.RearP[kind - 1] : 0.0;
}

double GetFrontWheelLoad(int kind) {
  return (kind >= 1 && kind <= kTLoadKinds) ? WheelLoadTable.FrontP[kind - 1] : 0.0;
}

double CalcWheelLineLoad(int kind, int front) {
  // Both wheels of a row are spread over 2.75. For example, a front wheel load of 100 gives 200 /
  // 2.75 ≈ 72.73, and an unknown kind gives 0 through the table lookup.
  if (front) return 2.0 * GetFrontWheelLoad(kind) / 2.75;
  return 2.0 * GetRearWheelLoad(kind) / 2.75 * LiveLoadReductionFactor(kind);
}

void UpdateLiveLoadWheels() {
  for (LiveLoadRecord& l : LiveLoad) {
    const int rows = std::clamp(l.WheelCount, 0, kWheelRowMax);
    for (int r = 0; r < rows; ++r) {
      const int code = l.WheelCode[r];
      // Codes of 200 and above are tested first because they also pass the 100 test. So 203 is the
      // front wheel of kind 3 and 105 the rear wheel of kind 5, while 150 asks for kind 50 and
      // sets WheelP to 0.
      if (code >= 200) {
        l.WheelP[r] = CalcWheelLineLoad(code - 200, 1);
      } else if (code >= 100) {
        l.WheelP[r] = CalcWheelLineLoad(code - 100, 0);
      }
    }
  }
}

double* CopyApproachSlabDims(double out[10], const ApproachSlabRecord& left,
                             const ApproachSlabRecord& right) {
  const ApproachSlabRecord* sides[2] = {&left, &right};
  for (int k = 0; k < 2; ++k) {
    const ApproachSlabRecord& a = *sides[k];
    double* o = out + 5 * k;
    // An absent slab writes zeros instead of its stored values, so callers can read out without
    // testing Present.
    const bool present = a.Present != 0;
    o[0] = present ? a.L0 : 0.0;
    o[1] = present ? a.SeatLen : 0.0;
    o[2] = present ? a.SlabThick : 0.0;
    o[3] = present ? a.SeatH1 : 0.0;
    o[4] = present ? a.SeatH2 : 0.0;
  }
  return out;
}

}  // namespace vek
