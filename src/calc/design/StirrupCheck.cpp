/*
 * Applies the stirrup formulas to the check results. StirrupCheck fills a slot's concrete share,
 * stirrup shear and areas. StirrupRange then takes those shares, writes each span's capacity line
 * into ShearDetail through BuildSpanCapacityLine, and turns the crossing of design shear and
 * capacity into the range values in StirrupRangeResult. StirrupRange reads ConcreteShare and
 * StirrupShear, so StirrupCheck must run first on the same record.
 */
#include "calc/design/StirrupCheck.h"

#include <algorithm>
#include <cmath>

#include "calc/design/CheckSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/SectionVocabulary.h"

namespace vek {

ShearDetailRecord ShearDetail;
StirrupRangeRecord StirrupRangeResult;

namespace {

// End section of the member met at the joint of end section s.
constexpr int kCrossEndSection[kEndSections] = {6, 8, 16, 16, 18, 18, 0, 10, 1, 11,
                                                7, 9, 17, 17, 19, 19, 2, 12, 4, 14};

bool RightOfInnerWall(int s) { return s == 3 || s == 5 || s == 13 || s == 15; }

}  // namespace

int StirrupCheck(double d, int s, int block, ShearResultRecord& result) {
  // Out-of-range indices leave the record untouched and report no stirrups.
  if (block < 0 || block >= kShearBlocks || s < 0 || s >= kEndSections) return 0;
  ShearBlock& b = result.Block[block];
  const StirrupShares r = ComputeStirrupCheck(
      b.AllowShear[s], b.ShearStress[s], b.Shear[s], d, StirrupShareFactor(cndC.IncreaseMethod),
      MemberSigmaSa(EndGroup(s)), StirrupCond.StirrupPitch, StirrupCond.StirrupCalc, GetUnitSystem());
  // When the concrete suffices, only the concrete share is written; the slot's stirrup shear and
  // areas are left as they were.
  if (b.AllowShear[s] >= b.ShearStress[s]) {
    b.ConcreteShare[s] = r.ConcreteShare;
    return 0;
  }
  // With the stirrup switch off, nothing is written and the slot counts as needing no stirrups.
  if (!r.Needed) return 0;
  b.ConcreteShare[s] = r.ConcreteShare;
  b.StirrupShear[s] = r.StirrupShear;
  for (int i = 0; i < kStirrupSpacings; ++i) b.StirrupArea[s][i] = r.Area[i];
  return 1;
}

int BuildSpanCapacityLine(int block, int span, const double endCapacities[2]) {
  if (block < 0 || block >= kShearBlocks || !SpanSectionExists(span)) return 0;
  ShearDetailSpan& d = ShearDetail.Span[block][span];
  const int m = SpanGroup(span);
  int first = 0, last = 0;
  SpanPointRange(span, first, last);
  // The span's point range is clamped to the points the member has. Count is reset before the
  // empty check, so an inverted range leaves an empty line.
  last = std::min(last, MemberPointCount(m) - 1);
  d.Count = 0;
  if (last < first) return 0;
  const double* pos = MemberPoints[m].Position;
  const double middle = 0.5 * (pos[first] + pos[last]);
  for (int j = first; j <= last; ++j) {
    const int k = d.Count++;
    d.Distance[k] = pos[j] - pos[first];
    // The capacity is a step at the span's midpoint: points before it take end 0's capacity, the
    // rest, including a point exactly at the middle, take end 1's. The design shear always comes
    // from EnvShearMax, whichever record is passed.
    d.Capacity[k] = pos[j] < middle ? endCapacities[0] : endCapacities[1];
    d.DesignShear[k] = EnvShearMax.Shear[m][j];
  }
  return d.Count;
}

void StirrupRange(int countBlock0, int countBlock1, ShearResultRecord& result) {
  const double k = StirrupShareFactor(cndC.IncreaseMethod);
  const int counts[kShearBlocks] = {countBlock0, countBlock1};
  const bool si = GetUnitSystem() == UnitsSI;
  for (int block = 0; block < kShearBlocks; ++block) {
    if (counts[block] <= 0) continue;
    ShearBlock& b = result.Block[block];
    for (int i = 0; i < kSpanSections; ++i) {
      int ends[2];
      if (!SpanSectionExists(i) || SpanEndSections(i, ends) != 2) continue;
      const bool wall = i == 2 || i == 3 || i == 6 || i == 9;
      // For spans 2, 3, 6 and 9 the end sections are taken in reverse order, so caps[0] (the first
      // half of the span) comes from ends[1].
      const int a = wall ? ends[1] : ends[0], z = wall ? ends[0] : ends[1];
      // ConcreteShare holds k tau_a b d, so dividing by k (1.0 or 0.5) gives the concrete capacity
      // tau_a b d.
      const double caps[2] = {SafeDivide(b.ConcreteShare[a], k), SafeDivide(b.ConcreteShare[z], k)};
      BuildSpanCapacityLine(block, i, caps);
      // A span with no stirrups at either end gets an empty line, so the loop below skips it
      // through Count < 2.
      if (b.StirrupShear[a] < 1e-10 && b.StirrupShear[z] < 1e-10) ShearDetail.Span[block][i].Count = 0;
    }
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s) || b.StirrupShear[s] < 1e-10) continue;
      int atEnd = 0;
      const int span = SpanOfEndSection(s, &atEnd);
      const ShearDetailSpan& d = ShearDetail.Span[block][span];
      double* out = StirrupRangeResult.Values[block][s];
      // The outputs are zeroed first, so a short line or a shear that never reaches the capacity
      // leaves zeros.
      std::fill(out, out + 5, 0.0);
      if (d.Count < 2) continue;
      const int q = atEnd ? d.Count - 1 : 0;
      // The capacity takes the sign of the end's design shear. Example: -300 against 200 gives
      // -200.
      const double v = d.DesignShear[q] < 0.0 ? -d.Capacity[q] : d.Capacity[q];
      double La = 0.0;
      if (!ShearCrossingDistance(d.Distance, d.DesignShear, d.Count, atEnd, v, La)) continue;
      const int cross = kCrossEndSection[s];
      // EffectiveDepth is in m under SI and in cm otherwise, hence 0.01. The cover is in mm, hence
      // / 1000.
      const double depth = b.EffectiveDepth[s] * (si ? 1.0 : 0.01);  // m
      const double t = EndThickness(cross);
      const double c = (RightOfInnerWall(s) ? RebarArrange.CoverEnd[0][cross]
                                            : RebarArrange.CoverEnd[1][cross]) / 1000.0;
      const StirrupRangeValues r = StirrupRangeFrom(La, depth, t, c);
      out[0] = r.La, out[1] = r.D, out[2] = r.L1, out[3] = r.Cover, out[4] = r.Range;
      // Sections 3, 5, 13 and 15 share their joint with s - 1, which the ascending loop visits
      // first. The larger La is kept in s - 1.
      if (RightOfInnerWall(s) && StirrupRangeResult.Values[block][s - 1][0] < La)
        std::copy(out, out + 5, StirrupRangeResult.Values[block][s - 1]);
    }
  }
}

int HasStirrupArea(int block, const ShearResultRecord& result) {
  if (block < 0 || block >= kShearBlocks) return 0;
  // Any single spacing area above 1e-10 in any slot counts.
  for (int s = 0; s < kEndSections; ++s)
    for (int i = 0; i < kStirrupSpacings; ++i)
      if (result.Block[block].StirrupArea[s][i] > 1e-10) return 1;
  return 0;
}

}  // namespace vek
