#include "calc/forces/GoverningCases.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "calc/design/BendAllCases.h"
#include "calc/design/CheckSupport.h"
#include "calc/design/ShearCheck.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/ResultPredicates.h"

namespace vek {

CalcWarningRecord CalcWarnings;

namespace {

constexpr double kHit = 1e-10;  // a point this close to the target position is the target

// Position where the segment from (x1, d1) to (x2, d2) of a difference diagram reaches 0; the
// caller guarantees that exactly one of d1 > 0, d2 > 0 holds, so d1 != d2.  Returns the
// fraction along the segment.
double CrossingFraction(double d1, double d2) { return d1 / (d1 - d2); }

// Scans the segments of `count` points from the first (dir 1) or the last (dir -1) for the
// first whose ends give differing `diff(i) > 0`; returns the index of the segment's first
// point in scanning order (the second is i + dir), or -1.
template <typename Diff>
int FirstSignChange(int count, int dir, Diff diff) {
  if (count < 2) return -1;
  const int first = dir > 0 ? 0 : count - 1;
  for (int i = first; i + dir >= 0 && i + dir < count; i += dir)
    if ((diff(i) > 0.0) != (diff(i + dir) > 0.0)) return i;
  return -1;
}

// Ratio of a bending record: the larger of sigma_c / sigma_ca and sigma_s / sigma_sa;
// infinite when its stresses could not be computed, so that such a record governs.
double BendRatio(const CheckSection& r) {
  if (r.Status & kStatusStressNotComputable) return std::numeric_limits<double>::infinity();
  const double rc = SafeDivide(r.ConcreteStress, r.AllowConcreteStress);
  const double rs = SafeDivide(r.SteelStress, r.AllowSteelStress);
  return rc > rs ? rc : rs;
}

// Running choice of one side of one section.
struct BendPick {
  double Best = 0.0;        // largest ratio so far
  double Extreme = 1e100;   // most negative moment so far (sign-flipped for the positive side)
};

// One record of one side: sign -1 for the negative side (M < -1e-10), +1 for the positive.
// Returns true when the record has a moment of that sign (the caller sets the flag bit).
bool ConsiderBend(const CheckSection& r, int sign, BendPick& pick, int& code) {
  const double M = r.DesignMoment;
  if (!(sign * M > 1e-10)) return false;
  const double ratio = BendRatio(r);
  if (ratio > 1e-10) {
    if (ratio > pick.Best) {
      pick.Best = ratio;
      code = r.DesignCase;
    }
  } else if (pick.Best <= 1e-10 && -sign * M < pick.Extreme) {
    // No stress ratio yet: the most negative (positive) moment stands in.
    pick.Extreme = -sign * M;
    code = r.DesignCase;
  }
  return true;
}

// Both sides of section i of the per-combination arrays over the combinations (outer) and
// earth-pressure cases (inner); pos is null for the diagonals, which have no positive side.
template <int N>
using CaseArray = CheckSection[kEarthCaseMax][kLoadCaseMax][N];
template <int N>
void GovernSection(const CaseArray<N>& neg, const std::type_identity_t<CaseArray<N>>* pos,
                   int (&flags)[kEarthCaseMax][kLoadCaseMax][N], int i, int& codeNeg, int* codePos) {
  BendPick pickNeg, pickPos;
  for (int k = 0; k < CheckLoadCaseCount(); ++k)
    for (int e = 0; e < CheckEarthCaseCount(); ++e) {
      if (ConsiderBend(neg[e][k][i], -1, pickNeg, codeNeg)) flags[e][k][i] |= 1;
      if (pos && ConsiderBend((*pos)[e][k][i], +1, pickPos, *codePos)) flags[e][k][i] |= 2;
    }
}

}  // namespace

double ValueAtDistance(const double* positions, const double* values, int count, int start,
                       int direction, double distance, int& offset) {
  offset = 0;
  if (count <= 0) return 0.0;
  start = start < 0 ? 0 : (start >= count ? count - 1 : start);
  const int dir = direction < 0 ? -1 : 1;
  const double t = positions[start] + dir * (distance > 0.0 ? distance : 0.0);
  for (int k = start; k >= 0 && k < count; k += dir) {
    if (std::fabs(positions[k] - t) < kHit) {
      offset = k - start;
      return values[k];
    }
    if (dir * (positions[k] - t) > 0.0 && k != start) {
      const int prev = k - dir;
      const double L = std::fabs(positions[k] - positions[prev]);
      const double a = std::fabs(t - positions[prev]);
      offset = (a < std::fabs(positions[k] - t) ? prev : k) - start;
      // Points closer than InterpolateLinear resolves: the point reached.
      if (L < 1e-5) return values[k];
      return InterpolateLinear(values[prev], values[k], L, a);
    }
  }
  return 0.0;  // beyond the diagram's end
}

int FindValueCrossing(const double* positions, const double* values, double& x, double target,
                      int count, int direction) {
  const int dir = direction < 0 ? -1 : 1;
  const auto diff = [&](int i) { return target - values[i]; };
  const int i = FirstSignChange(count, dir, diff);
  if (i < 0) return -1;
  const double f = CrossingFraction(diff(i), diff(i + dir));
  const double p = positions[i] + f * (positions[i + dir] - positions[i]);
  x = dir > 0 ? p : positions[count - 1] - p;
  return 0;
}

int FindDiagramIntersection(const double* positions, const double* diagramA,
                            const double* diagramB, double& x, double& y, int count,
                            int direction) {
  const int dir = direction < 0 ? -1 : 1;
  const auto diff = [&](int i) { return diagramA[i] - diagramB[i]; };
  const int i = FirstSignChange(count, dir, diff);
  if (i < 0) return -1;
  const int j = i + dir;
  const double f = CrossingFraction(diff(i), diff(j));
  const double p = positions[i] + f * (positions[j] - positions[i]);
  x = dir > 0 ? p : positions[count - 1] - p;
  y = diagramA[i] + f * (diagramA[j] - diagramA[i]);
  return 0;
}

int ShearPositionSelected(int kind) {
  const int selected = GetShearCheckKind();  // 1: corner node, 2: a further position
  return (selected & (kind == 0 ? 1 : 2)) ? 1 : 0;
}

int FindGoverningBendCases(GoverningBendCases& result) {
  for (int s = 0; s < kEndSections; ++s)
    if (EndSectionExists(s))
      GovernSection(CaseCheckCornerOut, &CaseCheckCornerIn, result.EndFlag, s, result.CornerOut[s],
                    &result.CornerIn[s]);
  if (GetBendCheckType() == 1)
    for (int d = 0; d < kExtraPositions; ++d)
      GovernSection(CaseCheckExtra, nullptr, result.ExtraFlag, d, result.Extra[d], nullptr);
  for (int i = 0; i < kSpanSections; ++i)
    if (SpanSectionExists(i))
      GovernSection(CaseCheckSpanOut, &CaseCheckSpanIn, result.SpanFlag, i, result.SpanOut[i],
                    &result.SpanIn[i]);
  return 0;
}

namespace {

// tau over an allowable; an allowable of nothing under a stress is the worst of all.
double ShearRatio(double tau, double allow) {
  return std::fabs(allow) < 1e-5 && tau > 0.0 ? std::numeric_limits<double>::infinity() : SafeDivide(tau, allow);
}

// How hard case values at end section s bear on the shear check: first the level the verdict
// reads (above tau_a2, above the concrete's share tau_a1 alpha, within it), for alpha and so
// tau_a1 alpha differ from case to case; then, within a level, the largest tau above tau_a2,
// the largest shear the stirrups carry where they are designed (their areas follow it), else
// the largest tau over tau_a1 alpha.
struct ShearCaseRank {
  int level = -1;
  double key = 0.0;
};

ShearCaseRank RankShearCase(const ShearBlock& r, int s) {
  const ShearPositionValues v = ShearValuesAt(r, s);
  ShearCaseRank rank;
  rank.level = ShearStressLevelOf(v);
  if (rank.level == ShearAboveUpper)
    rank.key = v.Tau;
  else if (rank.level == ShearAboveConcrete && StirrupCond.StirrupCalc != 0)
    rank.key = r.StirrupShear[s];
  else
    rank.key = ShearRatio(v.Tau, v.TauConcrete);
  return rank;
}

}  // namespace

int FindGoverningShearCases(GoverningShearCases& result) {
  result = GoverningShearCases{};
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    for (int b = 0; b < kShearBlocks; ++b) {
      if (!ShearPositionSelected(b)) continue;
      ShearCaseRank best;
      for (int e = 0; e < CheckEarthCaseCount(); ++e)
        for (int k = 0; k < CheckLoadCaseCount(); ++k) {
          const ShearBlock& r = CaseShearResult[e][k].Block[b];
          if (!(r.EffectiveDepth[s] > 1e-10)) continue;
          result.Found[s][b] = 1;
          const ShearCaseRank rank = RankShearCase(r, s);
          if (rank.level > best.level || (rank.level == best.level && rank.key + 1e-10 > best.key)) {
            best = rank;
            result.Code[s][b] = e * 100 + k;
          }
        }
    }
  }
  return 0;
}

void ClearCalcWarnings() { CalcWarnings = CalcWarningRecord{}; }

int AddCalcWarning(int code) {
  if (code < 0) {
    ClearCalcWarnings();
    return 0;
  }
  if (CalcWarnings.Count < 0) CalcWarnings.Count = 0;
  if (CalcWarnings.Count >= kCalcWarningMax) return -1;
  CalcWarnings.Code[CalcWarnings.Count] = code;
  return CalcWarnings.Count++;
}

}  // namespace vek
