/*
 * Finds where half of each wing's main bars may stop. It takes the resisting moment of every other
 * root bar at the allowable stresses, finds the point on the design-moment diagram beyond which
 * the moment stays at or below it, and adds the bar's anchorage length. The concrete-side and
 * steel-side moments are computed separately, and the lesser governs. Both method drivers fill
 * WingAnchorResult through StoreAnchorage. They read WingRebarUsed and WingMomentDiagram, so they
 * run after the forces and the bar choice. The NEXCO driver first rescales the diagram in place.
 */
#include "calc/wing/WingAnchorage.h"

#include <algorithm>
#include <cmath>

#include "calc/wing/WingGuideline.h"
#include "calc/wing/WingLiveLoad.h"
#include "calc/wing/WingSections.h"
#include "calc/wing/WingTrialWedge.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/WingGeometry.h"
#include "model/WingRecords.h"

namespace vek {

double ResistingMomentConcrete(double sigmaCa, double h, double b, double As, double N,
                               double dCover, double n) {
  // Scaling by 1000 brings N to the force unit of the per-cm^2 stresses, so N / sigmaCa is an area
  // comparable with n As.
  N *= 1000.0;
  const double d = h - dCover;
  if (!(sigmaCa > 0.0) || !(b > 0.0) || (As <= 0.0 && std::fabs(N) < 1e-6)) return 0.0;
  const double t = N / sigmaCa - n * As;
  const double root = t * t + 2.0 * b * n * As * d;
  if (root < 0.0) return 0.0;
  // This is the positive root of b x^2 - 2 t x - 2 n As d = 0. That equation is the balance of the
  // concrete block b x sigmaCa / 2 against the bar force As sigmaS plus N.
  const double x = (std::sqrt(root) + t) / b;
  if (!(x > 1e-10)) return 0.0;
  // The strain is linear over the depth, so the bar stress is n times the concrete stress scaled
  // by (d - x) / x.
  const double sigmaS = (d - x) / x * n * sigmaCa;
  // Moments are taken about the section centre. The concrete triangle's resultant lies x/3 below
  // the compressed face, and the bars lie h/2 - dCover from the centre.
  return b * x * sigmaCa / 2.0 * (h / 2.0 - x / 3.0) + As * sigmaS * (h / 2.0 - dCover);
}

double ResistingMomentSteel(double sigmaSa, double h, double b, double As, double N,
                            double dCover, double n) {
  N *= 1000.0;
  const double d = h - dCover;
  const double r = (sigmaSa * As + N) * n;
  if (!(r > 1e-10) || !(sigmaSa > 0.0) || !(b > 0.0) || !(n > 0.0)) return 0.0;
  // This is the positive root of b sigmaSa x^2 + 2 r x - 2 r d = 0. It balances the concrete block
  // against sigmaSa As + N, with the concrete stress sigmaSa x / ((d - x) n).
  const double x = -r * (1.0 - std::sqrt(2.0 * b * d * sigmaSa / r + 1.0)) / (b * sigmaSa);
  // The neutral axis must lie above the bars; otherwise d - x in the next line's denominator would
  // be zero or negative.
  if (!(d - x > 1e-10)) return 0.0;
  const double sigmaC = sigmaSa * x / (d - x) / n;
  return b * x * sigmaC / 2.0 * (h / 2.0 - x / 3.0) + sigmaSa * As * (h / 2.0 - dCover);
}

double ResistingMoment(double As, double h, double dCover, double N, double sigmaSa,
                       double sigmaCa, double n) {
  const double mc = ResistingMomentConcrete(sigmaCa, h, 100.0, As, N, dCover, n);
  const double ms = ResistingMomentSteel(sigmaSa, h, 100.0, As, N, dCover, n);
  // Here 1e-5 turns kgf*cm into tf*m, or N*cm into kN*m, for the 100 cm strip. The lesser moment
  // governs because it is where the first material reaches its allowable.
  return std::min(mc, ms) * 1e-5;
}

double WingResistingMoment(int i) {
  if (!WingExists(i)) return 0.0;
  const WingRebarSection& root = WingRebarUsed[i][0];
  // With spacing input, doubling the spacing halves the bars. With count input, BarPitch1 holds
  // bars per metre, which is halved and truncated: 7 becomes 3.
  const int half = RebarArrange.InputMethod == 0 ? 2 * root.BarPitch1
                                                 : static_cast<int>(0.5 * root.BarPitch1);
  const double As = BarSetArea(root.BarDia1, half);
  const double* d = DimWing[i].Dim;
  const double F = WingUnitFactor();
  // Thickness and cover go from metres to cm, and the axial force is taken as zero.
  return ResistingMoment(As, d[WingT] * 100.0, d[WingCoverBack] * 100.0, 0.0,
                         WingAllow.Value[WingSigmaSaAnchor] * F, WingAllow.Value[WingSigmaCa] * F,
                         WingAllow.Value[WingModularRatio]);
}

double WingDiagramCrossing(const WingDiagramRecord& diagram, double value) {
  // Scanning from the tip keeps the bars wherever the moment rises above value again.
  for (int k = kWingDiagramPoints - 1; k >= 0; --k) {
    if (!(diagram.Moment[k] > value)) continue;
    // If the tip sample itself exceeds value, the bars run the full length and the tip position is
    // returned.
    if (k == kWingDiagramPoints - 1) return diagram.Position[k];
    const double m0 = diagram.Moment[k], m1 = diagram.Moment[k + 1];
    // Sample k lies above value and sample k + 1 at or below it. For example, m0 = 10, m1 = 4 and
    // value 6 give t = 4/6, two thirds of the way from k towards k + 1.
    const double t = SafeDivide(m0 - value, m0 - m1);
    return diagram.Position[k] + (diagram.Position[k + 1] - diagram.Position[k]) * t;
  }
  return 0.0;
}

namespace {

void StoreAnchorage(int i, double MR, double x0, double h) {
  WingAnchorRecord& a = WingAnchorResult[i];
  a.ResistingMoment = MR;
  a.Crossing = x0;
  a.AnchorageLength = RebarAnchorageLength(WingRebarUsed[i][0].BarDia1);
  // The anchorage length of the root back-face bar diameter runs on past the crossing.
  a.AnchoragePosition = x0 + a.AnchorageLength;
  a.Height = h;
}

}  // namespace

void GuidelineWingAnchorage() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingCondRecord& c = WingCond[i];
    const double MR = WingResistingMoment(i);
    const double x0 = WingDiagramCrossing(WingMomentDiagram[i], MR);
    double LaX = 0.0, LbX = 0.0, h = 0.0;
    int zone = 0;
    // WingSectionGeometry at the crossing gives the part lengths beyond it and the wing height h
    // there. h is the divisor of the per-unit values below.
    WingSectionGeometry(x0, LaX, LbX, h, zone, i);
    WingForceRecord f{};
    GuidelineCombinedForces(i, LaX, LbX, GuidelineJunctionHeight(i), f);
    StoreAnchorage(i, MR, x0, h);
    WingAnchorRecord& a = WingAnchorResult[i];
    a.MomentTotal = f.Md;
    a.ShearTotal = f.Sd;
    // Totals are scaled by alpha1 or alpha2 and divided by the height, the same per-unit form that
    // GuidelineWingForces gives the diagram.
    a.Moment = SafeDivide(a.MomentTotal * c.Alpha1, h);
    a.Shear = SafeDivide(a.ShearTotal * c.Alpha2, h);
  }
}

void NexcoWingAnchorage() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingCondRecord& c = WingCond[i];
    const double* d = DimWing[i].Dim;
    WingDiagramRecord& diagram = WingMomentDiagram[i];
    for (int k = 0; k < kWingDiagramPoints; ++k) {
      const double h = WingHeightAt(i, diagram.Position[k], 1);
      // The diagram is rescaled in place from totals, which already include the live load, to
      // per-unit design moments. A second call without recomputing the diagram would divide it
      // again.
      diagram.Moment[k] = SafeDivide(diagram.Moment[k], h) * c.Alpha1;
    }
    const double MR = WingResistingMoment(i);
    const double x0 = WingDiagramCrossing(diagram, MR);
    const double h = WingHeightAt(i, x0, 1);
    WingWedgeRecord scratch{};
    double M = 0.0, S = 0.0;
    // Only S from this call feeds the results below; it gives the trial-wedge shear at the
    // crossing over the full length La + Lb.
    WedgeSectionForces(i, c.Divisions, d[WingLa] + d[WingLb], x0, scratch, M, S);
    if (c.LiveLoadOn == 1) {
      WingLiveRecord live{};
      WheelLinesAt(i, x0, live);
      // With live load on, the wheel-line shears at the crossing add to the earth-pressure shear.
      S += SumDoubles(kWingWheelSlots, live.Shear);
    }
    StoreAnchorage(i, MR, x0, h);
    WingAnchorRecord& a = WingAnchorResult[i];
    // At the crossing the per-unit design moment equals MR, so the total is MR h / alpha1, the
    // inverse of the diagram scaling. For example, MR = 20, h = 2.5 and alpha1 = 1 give 50.
    a.MomentTotal = SafeDivide(MR * h, c.Alpha1);
    a.ShearTotal = S;
    a.Moment = MR;
    a.Shear = SafeDivide(S * c.Alpha2, h);
  }
}

}  // namespace vek
