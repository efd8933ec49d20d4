/*
 * Turns each approach slab's seat reactions into frame loads and checks the slab in bending. For
 * each present side, GenerateApproachSlabLoads first runs ApproachSlabGeometry, which sets the
 * span and levers in GenLoad, and then the dead, seat-weight, surcharge and wheel reactions. Each
 * of these stores its values in GenLoad and passes a force and moment to AddToDeadCases or
 * AddToLiveCases, which call AddSeatReaction for every used frame case. DesignApproachSlab then
 * stores the slab check over the span found. Results combine through Keep, so the first non-zero
 * code is kept while later steps still run.
 */
#include "calc/loads/ApproachSlabLoads.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "calc/design/SectionStress.h"
#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

// Keep(0, 5) gives 5, and Keep(3, 5) gives 3.
int Keep(int result, int next) { return result != 0 ? result : next; }

// The seat reaction R (downward) with its moment m (magnitude R x lever) of the slab on side
// i into frame load case n.
int AddSeatReaction(int n, int i, double R, double m) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double Hf = g.FrameHeight;
  // The left slab acts at the node at x 0 and the right slab at x AxisSpanTotal, both at height
  // Hf.
  const int node = FindFrameNode(i == 0 ? 0.0 : g.AxisSpanTotal, Hf);
  if (node < 0) return FrameModelInvalid;
  // When MomentAt is not 1, the moment goes on the corner node itself: +m on the left, -m on the
  // right.
  if (ApproachSlab[i].MomentAt != 1) return AddNodeLoad(n, node, 0.0, -R, i == 0 ? m : -m);

  int result = AddNodeLoad(n, node, 0.0, -R, 0.0);
  // The moment acts at the seat top: on the wall member that holds that level.
  const double s = Hf - std::max(0.0, ApproachSlab[i].SlabThick - g.TopSlabThickness / 2.0);
  int first = 0, count = 0;
  // Groups 2 and 3 are the wall groups of the left and right side.
  if (!GetGroupMembers(i == 0 ? 2 : 3, first, count)) return Keep(result, FrameModelInvalid);
  double start = 0.0;
  // Walks the wall's members, summing their lengths until the member that holds s, and passes the
  // offset from that member's start. The 1e-10 absorbs rounding at a joint, and the last member
  // takes s even beyond its end. Example: lengths 2, 2, 1 and s 4.9 reach the third member at
  // offset 0.9.
  for (int k = 0; k < count; ++k) {
    const double len = MemberLength(first + k);
    if (s <= start + len + 1e-10 || k == count - 1)
      return Keep(result, MomentLoadFixedEnd(i == 0 ? -m : m, s - start, len, n, first + k));
    start += len;
  }
  return result;
}

// R with moment m into the dead-load cases 0 and 1 (and 16, 17) that the run uses.
int AddToDeadCases(int i, double R, double m) {
  int result = 0;
  for (int e = 0; e < HorizontalEarthPressureCases(); ++e)
    for (int v = 0; v < 2; ++v) {
      // Variant v (0 or 1) plus the offset of earth case e gives the frame case.
      const int n = v + EarthCaseOffset[e];
      if (IsFrameCaseUsed(n)) result = Keep(result, AddSeatReaction(n, i, R, m));
    }
  return result;
}

// R with moment m into live-load case c under every earth-pressure case.
int AddToLiveCases(int i, int c, double R, double m) {
  int result = 0;
  for (int e = 0; e < HorizontalEarthPressureCases(); ++e) {
    // Under the second earth-pressure case, the same live case sits 12 frame cases further on.
    const int n = FrameCaseLive1 + c + (e == 0 ? 0 : 12);
    if (IsFrameCaseUsed(n)) result = Keep(result, AddSeatReaction(n, i, R, m));
  }
  return result;
}

// Seat-end reaction of a simple beam of span L under a force P at a0 from the seat end.
double PointSeatReaction(double L, double a0, double P) {
  // Lever rule: L 10, a0 2 and P 5 give 5 x 8 / 10 = 4; a zero span gives 0 instead of a division.
  return L <= 1e-10 ? 0.0 : P * (L - a0) / L;
}

}  // namespace

double SeatEndReaction(double L, double a0, double len, double p) {
  if (L <= 1e-10) return 0.0;
  // The resultant p x len acts at a0 + len/2 from the seat end. Example: L 10, a0 2, len 4, p 3
  // give (8 - 2) / 10 x 12 = 7.2.
  return ((L - a0) - len / 2.0) * (1.0 / L) * p * len;
}

void ApproachSlabGeometry(int i) {
  assert(i == 0 || i == 1);
  const ApproachSlabRecord& s = ApproachSlab[i];
  GenLoadRecord& b = GenLoad[i];
  const double h2 = s.SeatH1, h3 = s.SeatH2;
  b.Span = 0.7 * s.L0;
  b.LeverL = s.SeatLen + BoxGeometry.LeftWallThickness / 2.0;
  b.LeverR = s.SeatLen + BoxGeometry.RightWallThickness / 2.0;
  // e is the centroid distance of the trapezoid of heights h2 + h3 and h2 over SeatLen, the
  // section whose area SeatWeightReaction uses, measured from its h2 + h3 side. Example: h2 = h3 =
  // 1 and SeatLen 0.6 give 0.6 x 4 / 9 ≈ 0.267.
  const double e = SafeDivide(s.SeatLen * (3.0 * h2 + h3), 6.0 * h2 + 3.0 * h3);
  b.SeatLeverL = e + BoxGeometry.LeftWallThickness / 2.0;
  b.SeatLeverR = e + BoxGeometry.RightWallThickness / 2.0;
}

int ApproachSlabDeadReaction(int i) {
  const ApproachSlabRecord& s = ApproachSlab[i];
  GenLoadRecord& b = GenLoad[i];
  const double* gamma = MatUnitWeight.Gamma;
  const EarthPressureRecord& ep = EarthPressure;
  b.DeadLoad = gamma[0] * ep.PavementThick + gamma[1] * ep.FillThick +
               (s.SlabWeightOn != 0 ? s.SlabWeight : 0.0) + ep.Surcharge[0] + ep.Surcharge[1] +
               ep.Surcharge[2];
  // Half of the slab's line load on the simple span rests on the seat: DeadLoad 20 and Span 7 give
  // 70.
  b.DeadReaction = b.DeadLoad * 0.5 * b.Span;
  b.DeadMomentL = b.DeadReaction * b.LeverL;
  b.DeadMomentR = b.DeadReaction * b.LeverR;
  // Both side moments are stored, but only the lever of side i goes to the frame.
  return AddToDeadCases(i, b.DeadReaction, i == 0 ? b.DeadMomentL : b.DeadMomentR);
}

int SeatWeightReaction(int i) {
  const ApproachSlabRecord& s = ApproachSlab[i];
  if (s.SeatWeight == 0) return 0;
  GenLoadRecord& b = GenLoad[i];
  // Example: SeatH1 0.5, SeatH2 0.3, SeatLen 0.6 and Gamma[3] 24 give 1.3 x 0.3 x 24 = 9.36.
  b.SeatForce = (2.0 * s.SeatH1 + s.SeatH2) * 0.5 * s.SeatLen * MatUnitWeight.Gamma[3];
  b.SeatMomentL = b.SeatForce * b.SeatLeverL;
  b.SeatMomentR = b.SeatForce * b.SeatLeverR;
  return AddToDeadCases(i, b.SeatForce, i == 0 ? b.SeatMomentL : b.SeatMomentR);
}

int ApproachSlabSurchargeReaction(int i) {
  GenLoadRecord& b = GenLoad[i];
  int result = 0;
  for (int c = 0; c < kLiveCases; ++c) {
    // A live case gets surcharge only when its frame case is used and the slab's LiveCase flag is
    // 1; skipped cases keep their earlier stored values.
    if (!IsFrameCaseUsed(FrameCaseLive1 + c) || ApproachSlab[i].LiveCase[c] != 1) continue;
    const double Rq = LiveLoad[c].SurchargeH * 0.5 * b.Span;
    b.SurchargeReaction[c] = Rq;
    b.SurchargeMomentL[c] = Rq * b.LeverL;
    b.SurchargeMomentR[c] = Rq * b.LeverR;
    result = Keep(result, AddToLiveCases(i, c, Rq, i == 0 ? b.SurchargeMomentL[c] : b.SurchargeMomentR[c]));
  }
  return result;
}

int ApproachSlabWheelReactions(int i) {
  const ApproachSlabRecord& s = ApproachSlab[i];
  GenLoadRecord& blk = GenLoad[i];
  const double B = BoxGeometry.TotalWidth, b = s.SeatLen, L = blk.Span;
  const double ia = s.Impact;
  int result = 0;
  for (int c = 0; c < kLiveCases; ++c) {
    if (!IsFrameCaseUsed(FrameCaseLive1 + c)) continue;
    const LiveLoadRecord& rec = LiveLoad[c];
    // Clamping to 0..kLiveWheelRows keeps a bad WheelCount from indexing past the row arrays.
    const int wheels = std::clamp(rec.WheelCount, 0, kLiveWheelRows);
    for (int r = 0; r < wheels; ++r) {
      const double x = rec.WheelX[r];
      const double p = LiveLoadPlace[c].Intensity[r];
      const double Wd = LiveLoadPlace[c].LoadedWidth[r];
      // Rescales p from the row's own impact to the slab impact ia: p 10, ia 0.3 and row impact
      // 0.25 give 13 / 1.25 = 10.4.
      const double tipR = (1.0 + ia) * p / (1.0 + LiveLoadPlace[c].Impact[r]);
      // The undistributed line load at a seat tip applies only to a row the live loads left
      // unspread; a spread row near the tip is a strip like any other.
      const bool rear = rec.WheelCode[r] >= 101 && rec.WheelCode[r] <= 199 && Wd < 1e-10;
      const double s1 = x - Wd / 2.0, s2 = x + Wd / 2.0;

      // Slab right of the box: span xa..xb, seat end at xa.
      double RR = 0.0, aR = 0.0, lR = 0.0;
      // x is measured from the box's left outer face; the right slab runs from xa just past its
      // seat to xb.
      const double xa = B + b, xb = B + b + L;
      // With SeatTipLoad 1, a rear row within 0.00001 of the seat tip xa puts the whole tipR on
      // the seat.
      if (optD.SeatTipLoad == 1 && rear && std::fabs(x - xa) < 0.00001) {
        RR = tipR;
      } else if (Wd < 1e-10) {
        // A concentrated line load p at x: the lever rule of the simple beam.
        if (x >= xa && x <= xb) {
          aR = x - xa;
          RR = PointSeatReaction(L, aR, p);
        }
      } else if (s2 >= xa) {
        bool on = true;
        // Clips the strip s1..s2 to the span. Example: B 10, b 0.5, L 7 (xa 10.5, xb 17.5) and a
        // strip 9..18 covering the whole span give gap 0 and length 7. A strip 9..12 reaches the
        // last branch: gap 0, length 1.5. When s1 is at or past xb, the slab stays unloaded.
        if (s2 >= xb) {
          if (s1 >= xa && s1 < xb) { aR = s1 - xa; lR = xb - s1; }
          else if (s1 < xa) { aR = 0.0; lR = L; }
          else on = false;
        } else if (s1 >= xa) {
          aR = s1 - xa;
          lR = s2 - s1;
        } else {
          aR = 0.0;
          lR = s2 - xa;
        }
        if (on) RR = SeatEndReaction(L, aR, lR, p);
      }
      // Slab left of the box: span xc..xd, seat end at xd.
      double RL = 0.0, aL = 0.0, lL = 0.0;
      // On the left, gaps are measured leftward from the seat end xd = -b.
      const double xc = -b - L, xd = -b;
      if (optD.SeatTipLoad == 1 && rear && std::fabs(x + b) < 0.00001) {
        RL = tipR;
      } else if (Wd < 1e-10) {
        if (x >= xc && x <= xd) {
          aL = xd - x;
          RL = PointSeatReaction(L, aL, p);
        }
      } else if (s2 >= xc) {
        bool on = true;
        if (s2 >= xd) {
          if (s1 >= xc && s1 <= xd) { aL = 0.0; lL = xd - s1; }
          else if (s1 < xc) { aL = 0.0; lL = L; }
          else on = false;
        } else {
          // Here s2 lies left of xd, so the loaded stretch runs from max(s1, xc) to s2, and its
          // near end s2 lies xd - s2 from the seat.
          lL = s2 - std::max(s1, xc);
          aL = xd - s2;
        }
        if (on) RL = SeatEndReaction(L, aL, lL, p);
      }
      // Both sides' values are stored for every row, but only side i's reaction loads the frame.
      blk.WheelReactionL[c][r] = RL;
      blk.WheelReactionR[c][r] = RR;
      blk.WheelMomentL[c][r] = RL * blk.LeverL;
      blk.WheelMomentR[c][r] = RR * blk.LeverR;
      blk.WheelLengthL[c][r] = lL;
      blk.WheelLengthR[c][r] = lR;
      blk.WheelGapL[c][r] = aL;
      blk.WheelGapR[c][r] = aR;
      if (i == 0) result = Keep(result, AddToLiveCases(i, c, RL, blk.WheelMomentL[c][r]));
      else result = Keep(result, AddToLiveCases(i, c, RR, blk.WheelMomentR[c][r]));
    }
  }
  return result;
}

ApproachSlabResultRecord ApproachSlabDesign(const ApproachSlabRecord& s, double L) {
  ApproachSlabResultRecord out{};
  const EarthPressureRecord& ep = EarthPressure;
  const double* gamma = MatUnitWeight.Gamma;

  double beta = 0.0;
  // With LiveKind 2 and L 8, beta is 8/32 + 0.875 = 1.125; at L 4 both branches give 1.0. Other
  // kinds leave beta 0, so the live moment is 0.
  if (s.LiveKind == 1) beta = 1.0;
  else if (s.LiveKind == 2) beta = L > 4.0 ? L / 32.0 + 0.875 : 1.0;
  const double T = DesignCond.UnitSystem == UnitsSI ? 100.0 : 10.0;
  const double c = 2.0 * (ep.PavementThick + ep.FillThick) + 0.2;  // spread along the span
  const double pw = (s.Impact + 1.0) * T * 2.0 / (c * 2.75);
  const double Md = (gamma[0] * ep.PavementThick + gamma[1] * ep.FillThick + gamma[3] * s.SlabThick +
                     s.Surcharge) * L * 0.125 * L;
  // A span shorter than the spread c is loaded over its whole length. Otherwise a load of length c
  // stands centred on the span, giving c pw L/4 - c² pw/8. Example: c 2, pw 10, L 6 and beta 1
  // give 30 - 5 = 25.
  const double Ml = L < c ? pw * 0.125 * L * L * beta
                          : (c * pw * 0.25 * L - c * c * pw * 0.125) * beta;
  out.DeadMoment = Md;
  out.LiveMoment = Ml;
  out.DesignMoment = Md + Ml;
  out.WheelIntensity = pw;
  out.SpanFactor = beta;

  // Bars per metre (cm2); the input is always a spacing.
  const double lower = ApproachSlabBarArea(s.BarDia[1], s.BarPitch[1]);
  const double upper = ApproachSlabBarArea(s.BarDia[0], s.BarPitch[0]);
  // Without lower bars there is no tension steel, so the stresses stay zero and are flagged; the
  // moments above are still returned.
  if (lower < 1e-10) {
    out.StressNotComputable = 1;
    return out;
  }
  const double areasC[1] = {upper}, coversC[1] = {s.BarCover[0] / 10.0};
  const double areasT[1] = {lower}, coversT[1] = {s.BarCover[1] / 10.0};
  SectionStressResult res{};
  // Moment kN m -> N cm (tf m -> kgf cm); width 100 cm, height in cm.
  if (SectionStressesMN(out.DesignMoment * 1e5, 0.0, 0.0, 100.0, s.SlabThick * 100.0, AllowStress.N, 1,
                        areasC, coversC, 1, areasT, coversT, cndC.FullCompressionBars == 1 ? 1 : 2, 0,
                        res, 0) != kSectionOk) {
    out.StressNotComputable = 1;
    return out;
  }
  // SectionStressesMN works in cm, so SI stresses are scaled by 0.01.
  const double scale = DesignCond.UnitSystem == UnitsSI ? 0.01 : 1.0;  // N/cm2 -> N/mm2
  out.ConcreteStress = res.ConcreteStress * scale;
  out.SteelStress = res.SteelStress * scale;
  return out;
}

void DesignApproachSlab(int i) { ApproachSlabResult[i] = ApproachSlabDesign(ApproachSlab[i], GenLoad[i].Span); }

int GenerateApproachSlabLoads() {
  // Nothing is generated and no GenLoad value changes unless approach slabs are switched on.
  if (DesignCond.ApproachSlabOn != 1) return 0;
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    if (ApproachSlab[i].Present == 0) continue;
    // Geometry must run first, because every later step, and the design, reads the span and levers
    // it sets.
    ApproachSlabGeometry(i);
    result = Keep(result, ApproachSlabDeadReaction(i));
    result = Keep(result, SeatWeightReaction(i));
    result = Keep(result, ApproachSlabSurchargeReaction(i));
    result = Keep(result, ApproachSlabWheelReactions(i));
    DesignApproachSlab(i);
  }
  return result;
}

}  // namespace vek
