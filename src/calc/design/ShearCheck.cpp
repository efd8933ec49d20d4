#include "calc/design/ShearCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/design/CheckSupport.h"
#include "calc/design/SectionStress.h"
#include "calc/design/ShearStress.h"
#include "calc/design/StirrupCheck.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/SectionGeometry.h"

namespace vek {

ShearResultRecord ShearResult;

namespace {

// Layer-1 cover (mm) of the outer bars of section s, or under "重心位置とする" the centroid of
// the two outer layers (the layer-1 cover when the section has no outer bars).
double ShearCoverMm(int s) {
  const double c1 = RebarArrange.CoverEnd[0][s];
  if (cndC.ShearDepth2 != 1) return c1;
  const double a1 = Layer1RebarArea(CheckCornerOut[s]), a2 = Layer2RebarArea(CheckCornerOut[s]);
  if (a1 + a2 < 1e-5) return c1;
  return (a1 * c1 + a2 * RebarArrange.Cover2End[0][s]) / (a1 + a2);
}

// Effective depth (cm) of the outer bars as a tension group of height hCm.
double OuterBarDepth(int s, double hCm) {
  const CheckSection& r = CheckCornerOut[s];
  const int count = r.BarPitch2[0] != 0 ? 2 : 1;
  double areas[2] = {Layer1RebarArea(r), Layer2RebarArea(r)};
  double covers[2] = {RebarArrange.CoverEnd[0][s] * 0.1, RebarArrange.Cover2End[0][s] * 0.1};
  if (std::fabs(covers[1]) < 1e-5 && RebarArrange.ClearCover == 1) covers[0] += r.BarDia[0] * 0.05;
  double A = 0, d = 0, c = 0;
  BarGroupCentroids(count, areas, covers, hCm, A, d, c);
  return d;
}

// M, N, S of table t at a member point into slot s of the block, with the case number
// (code < 0: the table's code at the point) + 1.
void CopyForceEntry(ShearResultRecord& result, const ForceTable& t, int code, int block, int s,
                    int member, int point) {
  member = std::clamp(member, 0, kMemberGroupCount - 1);
  point = std::clamp(point, 0, kMemberPointMax - 1);
  ShearBlock& b = result.Block[block];
  b.Moment[s] = t.Moment[member][point];
  b.AxialForce[s] = t.Axial[member][point];
  b.Shear[s] = t.Shear[member][point];
  b.CaseNumber[s] = (code >= 0 ? code : t.CaseCode[member][point]) + 1;
}

// Increase factor, allowables and stirrups of slot s once forces and depth are placed.
// Returns 1 when the position needs stirrups.
int FinishSlot(ShearResultRecord& result, int block, int s, double t, double a, double dCm,
               double As) {
  ShearBlock& b = result.Block[block];
  const int unit = GetUnitSystem();
  b.EffectiveDepth[s] = dCm * (unit == UnitsSI ? 0.01 : 1.0);
  b.ShearStress[s] = MeanShearStress(b.Shear[s], dCm, unit);
  if (std::fabs(b.IncreaseFactor[s]) < 1e-10) {
    const ShearFactors f = ComputeAllowableShearFactor(cndC.ShearMethod, cndC.IncreaseMethod, t, a,
                                                       dCm * 0.01, As, b.Moment[s], b.AxialForce[s]);
    b.IncreaseFactor[s] = f.Alpha;
    if (f.CorrectionsComputed) {
      b.FactorPt[s] = f.FactorPt;
      b.FactorE[s] = f.FactorE;
      b.FactorN[s] = f.FactorN;
      b.MomentM0[s] = f.MomentM0;
      b.Height[s] = f.Height;
      b.Inertia[s] = f.Inertia;
      b.FibreDistance[s] = f.FibreDistance;
    }
  }
  b.AllowShear[s] = AllowStress.TauA1 * b.IncreaseFactor[s];
  const int needed = StirrupCheck(dCm, s, block, result);
  b.AllowShearConcrete[s] = b.AllowShear[s];
  b.AllowShearUpper[s] = AllowStress.TauA2;
  if (cndC.ShearMethod == 1 || cndC.ShearMethod == 2) b.AllowShear[s] = AllowStress.TauA2;
  return needed;
}

bool RightOfInnerWall(int s) { return s == 3 || s == 5 || s == 13 || s == 15; }

bool CornerSlotUsed(int s, bool skipRightOfWall) {
  const bool bothStirrups = StirrupCond.StirrupCalc != 0 && StirrupCond.StirrupRange != 0;
  return EndSectionExists(s) && !(skipRightOfWall && RightOfInnerWall(s) && !bothStirrups);
}

// Forces of the corner-node position of every used slot from table t (code < 0: the table's
// case codes; else that code); at a slab section left of an inner wall the larger shear of
// the two points at the wall axis governs.
void PlaceCornerForces(ShearResultRecord& result, const ForceTable& t, int code, bool skipRightOfWall) {
  for (int s = 0; s < kEndSections; ++s) {
    if (!CornerSlotUsed(s, skipRightOfWall)) continue;
    const int m = EndGroup(s);
    int p = EndSectionPointIndex(s);
    if ((s == 2 || s == 4 || s == 12 || s == 14) && p + 1 < MemberPointCount(m) &&
        std::fabs(t.Shear[m][p + 1]) > std::fabs(t.Shear[m][p]))
      ++p;
    CopyForceEntry(result, t, code, 0, s, m, p);
  }
}

int CheckCornerBlock(ShearResultRecord& result, bool skipRightOfWall) {
  int count = 0;
  for (int s = 0; s < kEndSections; ++s) {
    if (!CornerSlotUsed(s, skipRightOfWall)) continue;
    const double t = EndThickness(s);
    const double dCm = t * 100.0 - ShearCoverMm(s) * 0.1;
    count += FinishSlot(result, 0, s, t, 0.0, dCm, UsedRebarArea(CheckCornerOut[s]));
  }
  return count;
}

// Member height (m) at the further position of section s.
double FurtherHeight(int s) {
  return cndC.ShearHaunch ? HaunchShearHeightOf(EndThickness(s), EndHaunchAcross(s), EndHaunchAlong(s))
                          : EndThickness(s);
}

// Forces at the further positions: the first point beyond the position scanning away from
// the section point, then the larger shear of the two points before it; a position beyond
// the member's last point takes that last point.
void PlaceFurtherForces(ShearResultRecord& result, const ForceTable& t, int code) {
  double P[kEndSections];
  ShearCheckPositions(P);
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const int m = EndGroup(s);
    const int n = MemberPointCount(m);
    if (n <= 0) continue;
    const int p = std::min(EndSectionPointIndex(s), n - 1);
    const int dir = EndSectionDirection[s];
    const double* pos = MemberPoints[m].Position;
    const double x = dir * P[s] + pos[p];
    int k = dir > 0 ? n : -1;
    if (dir > 0) {
      for (int q = p; q < n; ++q)
        if (pos[q] > x + 1e-6) { k = q; break; }
    } else {
      for (int q = p - 1; q >= 1; --q)
        if (pos[q] < x - 1e-6) { k = q; break; }
    }
    const int j1 = std::clamp(k - dir, 0, n - 1), j2 = std::clamp(k - 2 * dir, 0, n - 1);
    const int j = std::fabs(t.Shear[m][j2]) < std::fabs(t.Shear[m][j1]) ? j1 : j2;
    CopyForceEntry(result, t, code, 1, s, m, j);
  }
}

int CheckFurtherBlock(ShearResultRecord& result) {
  double P[kEndSections];
  ShearCheckPositions(P);
  int count = 0;
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s) || MemberPointCount(EndGroup(s)) <= 0) continue;
    const double t = FurtherHeight(s);
    double dCm = OuterBarDepth(s, t * 100.0);
    if (dCm < 1e-10) dCm = t * 100.0 - ShearCoverMm(s) * 0.1;
    double As = UsedRebarArea(CheckCornerOut[s]);
    if ((cndC.IncreaseMethod == 1 || cndC.IncreaseMethod == 3) && cndC.TensionOuterBars == 0 &&
        result.Block[1].AxialForce[s] < 0.0)
      As = UsedRebarArea(CheckCornerIn[s]);
    count += FinishSlot(result, 1, s, t, P[s], dCm, As);
  }
  return count;
}

}  // namespace

ShearPositionValues ShearValuesAt(const ShearBlock& b, int s) {
  ShearPositionValues v;
  if (s < 0 || s >= kEndSections) return v;
  v.Tau = b.ShearStress[s];
  v.TauA = b.AllowShear[s];
  v.TauConcrete = b.AllowShearConcrete[s];
  v.TauUpper = b.AllowShearUpper[s];
  return v;
}

void CopyShearEnvelopeEntry(int block, int slot, int member, int point) {
  if (block < 0 || block >= kShearBlocks || slot < 0 || slot >= kEndSections) return;
  CopyForceEntry(ShearResult, EnvShearMax, -1, block, slot, member, point);
}

void ShearCheckPositions(double out[kEndSections]) {
  if (cndC.swShearPos[ShearAt2d]) {
    // 2 (t - outer cover) from the joint axis, as the frame places its shear points; nearer
    // the joint than 2d from the face, so the shear taken there is not smaller.
    TwoDPositions(out);
  } else if (cndC.swShearPos[ShearAtHalfH]) {
    HalfHeightPositions(out);
  } else {
    for (int s = 0; s < kEndSections; ++s) out[s] = cndC.ShearPos[s];
  }
}

void CheckShearStresses() {
  int count0 = 0, count1 = 0;
  if (ShearPositionSelected(0)) {
    PlaceCornerForces(ShearResult, EnvShearMax, -1, true);
    count0 = CheckCornerBlock(ShearResult, true);
  }
  if (ShearPositionSelected(1)) {
    PlaceFurtherForces(ShearResult, EnvShearMax, -1);
    count1 = CheckFurtherBlock(ShearResult);
  }
  if (StirrupCond.StirrupCalc != 0 && StirrupCond.StirrupRange != 0 && (count0 > 0 || count1 > 0))
    StirrupRange(count0, count1);
}

void RecheckShearStresses() { CheckShearStresses(); }

void ClearShearResults() {
  ShearResult = ShearResultRecord{};
  ShearDetail = ShearDetailRecord{};
  StirrupRangeResult = StirrupRangeRecord{};
}

ShearResultRecord CaseShearResult[kEarthCaseMax][kLoadCaseMax];

void CaseShearForces() {
  std::memset(CaseShearResult, 0, sizeof CaseShearResult);
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c) {
      PlaceCornerForces(CaseShearResult[e][c], CaseForce[e][c], e * 100 + c, false);
      PlaceFurtherForces(CaseShearResult[e][c], CaseForce[e][c], e * 100 + c);
    }
}

void CopyShearResult(const GoverningShearCases& table) {
  for (int b = 0; b < kShearBlocks; ++b)
    for (int s = 0; s < kEndSections; ++s) {
      if (!table.Found[s][b]) continue;
      const int code = table.Code[s][b];
      const int e = std::clamp(code / 100, 0, kEarthCaseMax - 1);
      const int c = std::clamp(code % 100, 0, kLoadCaseMax - 1);
      const ShearBlock& from = CaseShearResult[e][c].Block[b];
      ShearBlock& to = ShearResult.Block[b];
      to.Moment[s] = from.Moment[s];
      to.AxialForce[s] = from.AxialForce[s];
      to.Shear[s] = from.Shear[s];
      to.ShearStress[s] = from.ShearStress[s];
      to.AllowShear[s] = from.AllowShear[s];
      to.AllowShearConcrete[s] = from.AllowShearConcrete[s];
      to.AllowShearUpper[s] = from.AllowShearUpper[s];
      to.IncreaseFactor[s] = from.IncreaseFactor[s];
      to.FactorN[s] = from.FactorN[s];
      to.FactorE[s] = from.FactorE[s];
      to.FactorPt[s] = from.FactorPt[s];
      to.MomentM0[s] = from.MomentM0[s];
      to.Height[s] = from.Height[s];
      to.Inertia[s] = from.Inertia[s];
      to.FibreDistance[s] = from.FibreDistance[s];
      for (int i = 0; i < kStirrupSpacings; ++i) to.StirrupArea[s][i] = from.StirrupArea[s][i];
      to.EffectiveDepth[s] = from.EffectiveDepth[s];
      to.ConcreteShare[s] = from.ConcreteShare[s];
      to.StirrupShear[s] = from.StirrupShear[s];
      to.CaseNumber[s] = code + 1;
    }
}

void CheckShearAllCombinations() {
  CaseShearForces();
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c) {
      if (ShearPositionSelected(0)) CheckCornerBlock(CaseShearResult[e][c], false);
      if (ShearPositionSelected(1)) CheckFurtherBlock(CaseShearResult[e][c]);
    }
  GoverningShearCases table;
  FindGoverningShearCases(table);
  CopyShearResult(table);
  if (StirrupCond.StirrupCalc != 0 && StirrupCond.StirrupRange != 0) {
    const int a0 = HasStirrupArea(0), a1 = HasStirrupArea(1);
    if (a0 || a1) StirrupRange(a0, a1);
  }
}

}  // namespace vek
