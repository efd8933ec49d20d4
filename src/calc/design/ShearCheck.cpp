#include "calc/design/ShearCheck.h"

#include <algorithm>
#include <cmath>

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

// Increase factor, allowables and stirrups of slot s once forces and depth are placed.
// Returns 1 when the position needs stirrups.
int FinishSlot(int block, int s, double t, double a, double dCm, double As) {
  ShearBlock& b = ShearResult.Block[block];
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
  const int needed = StirrupCheck(dCm, s, block);
  b.AllowShearConcrete[s] = b.AllowShear[s];
  if (cndC.ShearMethod == 1 || cndC.ShearMethod == 2) b.AllowShear[s] = AllowStress.TauA2;
  return needed;
}

int CornerNodeBlock() {
  const bool bothStirrups = StirrupCond.StirrupCalc != 0 && StirrupCond.StirrupRange != 0;
  int count = 0;
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const bool rightOfWall = s == 3 || s == 5 || s == 13 || s == 15;
    if (rightOfWall && !bothStirrups) continue;
    const int m = EndGroup(s);
    int p = EndSectionPointIndex(s);
    if ((s == 2 || s == 4 || s == 12 || s == 14) && p + 1 < MemberPointCount(m) &&
        std::fabs(EnvShearMax.Shear[m][p + 1]) > std::fabs(EnvShearMax.Shear[m][p]))
      ++p;
    CopyShearEnvelopeEntry(0, s, m, p);
    const double t = EndThickness(s);
    const double dCm = t * 100.0 - ShearCoverMm(s) * 0.1;
    count += FinishSlot(0, s, t, 0.0, dCm, UsedRebarArea(CheckCornerOut[s]));
  }
  return count;
}

int FurtherPositionBlock() {
  double P[kEndSections];
  ShearCheckPositions(P);
  int count = 0;
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const int m = EndGroup(s);
    const int n = MemberPointCount(m);
    if (n <= 0) continue;
    const double t = cndC.ShearHaunch ? HaunchShearHeightOf(EndThickness(s), EndHaunchAcross(s),
                                                            EndHaunchAlong(s))
                                      : EndThickness(s);
    const double d0 = t * 100.0 - ShearCoverMm(s) * 0.1;
    double dCm = OuterBarDepth(s, t * 100.0);
    if (dCm < 1e-10) dCm = d0;
    // First point beyond the position, scanning away from the section point; a position
    // beyond the member's last point takes that last point.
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
    const int j = std::fabs(EnvShearMax.Shear[m][j2]) < std::fabs(EnvShearMax.Shear[m][j1]) ? j1 : j2;
    CopyShearEnvelopeEntry(1, s, m, j);
    double As = UsedRebarArea(CheckCornerOut[s]);
    if ((cndC.IncreaseMethod == 1 || cndC.IncreaseMethod == 3) && cndC.TensionOuterBars == 0 &&
        ShearResult.Block[1].AxialForce[s] < 0.0)
      As = UsedRebarArea(CheckCornerIn[s]);
    count += FinishSlot(1, s, t, P[s], dCm, As);
  }
  return count;
}

}  // namespace

void CopyShearEnvelopeEntry(int block, int slot, int member, int point) {
  if (block < 0 || block >= kShearBlocks || slot < 0 || slot >= kEndSections) return;
  member = std::clamp(member, 0, kMemberGroupCount - 1);
  point = std::clamp(point, 0, kMemberPointMax - 1);
  ShearBlock& b = ShearResult.Block[block];
  b.Moment[slot] = EnvShearMax.Moment[member][point];
  b.AxialForce[slot] = EnvShearMax.Axial[member][point];
  b.Shear[slot] = EnvShearMax.Shear[member][point];
  b.CaseNumber[slot] = EnvShearMax.CaseCode[member][point] + 1;
}

void ShearCheckPositions(double out[kEndSections]) {
  if (cndC.swShearPos[ShearAt2d]) {
    for (int s = 0; s < kEndSections; ++s)
      out[s] = 2.0 * (EndThickness(s) - RebarArrange.CoverEnd[0][s] * 0.001);
  } else if (cndC.swShearPos[ShearAtHalfH]) {
    HalfHeightPositions(out);
  } else {
    for (int s = 0; s < kEndSections; ++s) out[s] = cndC.ShearPos[s];
  }
}

void CheckShearStresses() {
  BuildCheckPointMap();
  int count0 = 0, count1 = 0;
  if (cndC.swShearPos[ShearAtJoint]) count0 = CornerNodeBlock();
  if (cndC.swShearPos[ShearAt2d] || cndC.swShearPos[ShearAtHalfH] || cndC.swShearPos[ShearArbitrary])
    count1 = FurtherPositionBlock();
  if (StirrupCond.StirrupCalc != 0 && StirrupCond.StirrupRange != 0 && (count0 > 0 || count1 > 0))
    StirrupRange(count0, count1);
}

void RecheckShearStresses() { CheckShearStresses(); }

void ClearShearResults() {
  ShearResult = ShearResultRecord{};
  ShearDetail = ShearDetailRecord{};
  StirrupRangeResult = StirrupRangeRecord{};
}

int HasShearStressNg() {
  for (int b = 0; b < kShearBlocks; ++b)
    for (int s = 0; s < kEndSections; ++s)
      if (EndSectionExists(s) && ShearResult.Block[b].ShearStress[s] > ShearResult.Block[b].AllowShear[s])
        return 1;
  return 0;
}

}  // namespace vek
