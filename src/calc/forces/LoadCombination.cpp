/*
 * Sums unit-load and imported section forces into the per-combination tables CaseForce for each
 * earth-pressure case. ResampleImportSet first interpolates each imported set onto the model's
 * member points in ImportForceAtPoints. CombineLoadCases calls it for all sets, then adds the
 * selected unit loads and imported sets, each divided by the combination factor. CombineLoadCases
 * accumulates through AddPointForces and never clears CaseForce itself.
 */
#include "calc/forces/LoadCombination.h"

#include "calc/design/PolylineValue.h"
#include "calc/box/FrameLoadCases.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/Numeric.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

constexpr int kImportGroups = 4;  // top slab, bottom slab, left wall, right wall

int EarthCases() {
  const int n = HorizontalEarthPressureCases();
  // At least one earth case is combined even when none is reported.
  return n < 1 ? 1 : (n > kEarthCaseMax ? kEarthCaseMax : n);
}

int PointCount(int g) {
  const int n = MemberPoints[g].Count;
  return n < 0 ? 0 : (n > kMemberPointMax ? kMemberPointMax : n);
}

// Number of imported points of set i, group g: the first of positions 1..108 that is zero;
// 0 when that is position 1 or no position is zero.
int ImportPointCount(int i, int g) {
  const double* pos = ImportFrame.ImportPointPos[i][g];
  for (int n = 1; n < kMemberPointMax; ++n)
    if (pos[n] > -1e-10 && pos[n] < 1e-10) return n == 1 ? 0 : n;
  return 0;
}

// Forces are divided by f, not multiplied: with f 1.5, a unit moment of 30 adds 20.
void AddTable(ForceTable& to, const ForceTable& from, double f, int code, int groups) {
  for (int g = 0; g < groups; ++g) {
    const int n = PointCount(g);
    for (int p = 0; p < n; ++p)
      AddPointForces(to, g, p, SafeDivide(from.Moment[g][p], f), SafeDivide(from.Shear[g][p], f),
                     SafeDivide(from.Axial[g][p], f), code);
  }
}

}  // namespace

void ResampleImportSet(int i) {
  if (i < 0 || i >= kImportTableCount) return;
  const ForceTable& src = ImportForce[i];
  ForceTable& dst = ImportForceAtPoints[i];
  // Ratios of entry [5] to entry [2] of the import force table on side index 0 and side index 1;
  // set 2 is divided by them below.
  const double rl = SafeDivide(ImportFrame.ImportMForce[5][0][0][0], ImportFrame.ImportMForce[2][0][0][0]);
  const double rr = SafeDivide(ImportFrame.ImportMForce[5][0][1][0], ImportFrame.ImportMForce[2][0][1][0]);
  for (int g = 0; g < kImportGroups; ++g) {
    const int n = ImportPointCount(i, g);
    // With fewer than two imported points there is nothing to interpolate, and the destination
    // group keeps what it held.
    if (n < 2) continue;
    const double* xs = ImportFrame.ImportPointPos[i][g];
    const int count = PointCount(g);
    const double span = count > 0 ? MemberPoints[g].Position[count - 1] : 0.0;
    for (int p = 0; p < count; ++p) {
      const double x = MemberPoints[g].Position[p];
      double m = PolylineValueAt(x, xs, src.Moment[g], n);
      double s = PolylineValueAt(x, xs, src.Shear[g], n);
      double a = PolylineValueAt(x, xs, src.Axial[g], n);
      if (i == 2) {
        // Walls take their own side's ratio; slabs blend linearly along the span: rl 2, rr 4, x 1
        // of span 4 gives 2.5.
        double ratio = g == GroupLeftWall ? rl : rr;
        if (g == GroupTopSlab || g == GroupBottomSlab) ratio = rl + (rr - rl) * SafeDivide(x, span);
        m = SafeDivide(m, ratio);
        s = SafeDivide(s, ratio);
        a = SafeDivide(a, ratio);
      }
      // Code 0 here; the combination code is given when AddTable adds the set to a case.
      SetPointForces(dst, g, p, m, s, a, 0);
    }
  }
}

void CombineLoadCases() {
  for (int i = 0; i < kImportTableCount; ++i) ResampleImportSet(i);

  static constexpr int kSingleUnitLoads[] = {2, 3, 4, 5, 13, 14, 15};
  // These unit loads take earth case 0's forces in earth case 1 as well, so both cases combine
  // identical values for them.
  for (int k : kSingleUnitLoads) UnitLoadForce[1][k] = UnitLoadForce[0][k];

  const int earthCases = EarthCases();
  int cases = LoadCase.CaseCount;
  if (cases < 0) cases = 0;
  if (cases > kLoadCaseMax) cases = kLoadCaseMax;
  int springs = SupportSpring.PileCount;
  if (springs < 0) springs = 0;
  // Clamped so the spring loops never index past the spring arrays.
  if (springs > kSpringMemberMax) springs = kSpringMemberMax;

  for (int c = 0; c < cases; ++c) {
    const double f = LoadCase.Factor[c];
    for (int e = 0; e < earthCases; ++e) {
      ForceTable& to = CaseForce[e][c];
      for (int k = 0; k < kUnitLoadCount; ++k) {
        if (LoadCase.UnitSel[c][k] == 0) continue;
        const ForceTable& from = UnitLoadForce[e][k];
        // All member groups are added here, while imported sets below cover only the first
        // kImportGroups groups.
        AddTable(to, from, f, c, kMemberGroupCount);
        for (int s = 0; s < springs; ++s) {
          // Spring forces are divided by the factor the same way as the section forces.
          to.SpringForceA[s] += SafeDivide(from.SpringForceA[s], f);
          to.SpringForceB[s] += SafeDivide(from.SpringForceB[s], f);
        }
      }
      for (int i = 0; i < kImportTableCount; ++i)
        if (LoadCase.ImportSel[c][i] != 0) AddTable(to, ImportForceAtPoints[i], f, c, kImportGroups);
    }
  }
}

}  // namespace vek
