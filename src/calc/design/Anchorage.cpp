#include "calc/design/Anchorage.h"

#include "calc/forces/GoverningCases.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/design/CheckSupport.h"
#include "calc/design/LapSplice.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"

namespace vek {

AnchorRecord AnchorResult[kEndSections];
MinRebarResultRecord MinRebarResult;

namespace {

constexpr int kAnchorPoints = 21;

// Span section whose inner bars reach end section s, by number of cells (-1: none).
constexpr int kInnerSpanOfEnd[3][kEndSections] = {
    {0, 0, -1, -1, -1, -1, 2, 2, 3, 3, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 4, 0, 4, -1, -1, 2, 2, 3, 3, 1, 5, 1, 5, -1, -1, 6, 6, -1, -1},
    {0, 7, 0, 4, 4, 7, 2, 2, 3, 3, 1, 8, 1, 5, 5, 8, 6, 6, 9, 9},
};
// The two end sections of each span, by number of cells.
struct EndPair {
  int A, B;
};
constexpr EndPair kPairs1[] = {{0, 1}, {6, 7}, {8, 9}, {10, 11}};
constexpr EndPair kPairs2[] = {{0, 2}, {3, 1}, {6, 7}, {8, 9}, {10, 12}, {13, 11}};
constexpr EndPair kPairs3[] = {{0, 2}, {3, 4}, {5, 1}, {6, 7}, {8, 9}, {10, 12}, {13, 14}, {15, 11}};

// The diagrams along the points examined from a section: distance from the section point (m)
// walking into the member, the moments and axial forces of an envelope there.
struct Walk {
  int Count;
  int Point[kAnchorPoints];
  double Distance[kAnchorPoints];
};

Walk WalkFrom(int member, int p, int dir) {
  Walk w{};
  const int n = MemberPointCount(member);
  for (int k = 0; k < kAnchorPoints; ++k) {
    const int q = p + k * dir;
    if (q < 0 || q >= n) break;
    w.Point[w.Count] = q;
    w.Distance[w.Count] = std::fabs(MemberPoints[member].Position[q] - MemberPoints[member].Position[p]);
    ++w.Count;
  }
  return w;
}

double CornerBarRatio() {
  switch (optD.CornerRatioMode) {
    case 1:
      return 1.0 / 3.0;
    case 2:
      return optD.CornerRatio;
    default:
      return 0.5;
  }
}

}  // namespace

double BoxResistingMoment(double As, double h, double c, double N, double sigmaSa,
                          double sigmaCa, double n) {
  const double b = 100.0, d = h - c;
  N *= 1000.0;
  if (!(As > 0.0) || !(d > 0.0) || !(sigmaSa > 0.0) || !(sigmaCa > 0.0) || !(n > 0.0)) return 0.0;
  // Concrete at sigmaCa: b x^2 / 2 - t x - n As d = 0 with t = N / sigmaCa - n As.
  const double t = N / sigmaCa - n * As;
  const double xc = (std::sqrt(t * t + 2.0 * b * n * As * d) + t) / b;
  double mc = 0.0;
  if (xc > 1e-10) {
    const double ss = (d - xc) / xc * n * sigmaCa;
    mc = b * xc * sigmaCa / 2.0 * (h / 2.0 - xc / 3.0) + As * ss * (h / 2.0 - c);
  }
  // Steel at sigmaSa: b sigmaSa x^2 + 2 r x - 2 r d = 0 with r = n (sigmaSa As + N); an axial
  // tension the bars cannot carry at sigmaSa (r <= 0) leaves no resisting moment.
  const double r = (sigmaSa * As + N) * n;
  if (!(r > 0.0)) return 0.0;
  const double xs = -r * (1.0 - std::sqrt(2.0 * b * d * sigmaSa / r + 1.0)) / (b * sigmaSa);
  const double sc = sigmaSa * xs / (d - xs) / n;
  const double ms = b * xs * sc / 2.0 * (h / 2.0 - xs / 3.0) + sigmaSa * As * (h / 2.0 - c);
  return std::max(0.0, std::min(mc, ms)) * 1e-5;
}

int HasAnchorBars(const CheckSection& r) { return r.BarDia[0] != 0 && UsedRebarArea(r) > 1e-10 ? 1 : 0; }

void ClearPairedCutoffs(int a, int b) {
  if (a < 0 || a >= kEndSections || b < 0 || b >= kEndSections) return;
  double spans[kEndSections];
  BuildEndSpanMap(spans);
  AnchorRecord& ra = AnchorResult[a];
  AnchorRecord& rb = AnchorResult[b];
  // An end without bars has no cut-off to join: it counts as 0 and stays as it is.
  const double ga = ra.OuterBars ? ra.GoverningCutoff : 0.0, gb = rb.OuterBars ? rb.GoverningCutoff : 0.0;
  if (std::fabs(ga + 1.0) >= 1e-10 && std::fabs(gb + 1.0) >= 1e-10 && ga + gb < spans[a] * 100.0) return;
  if (ra.OuterBars) ra.GoverningCutoff = -1.0;
  if (rb.OuterBars) rb.GoverningCutoff = -1.0;
}

int ComputeAnchorageLengths() {
  std::memset(AnchorResult, 0, sizeof AnchorResult);
  if (optD.AnchorMethod == 2) {
    ComputeLapSplices();
    for (AnchorRecord& r : AnchorResult) {
      r.ZeroMomentPosition = r.ZeroMomentCutoff = -1.0;
      r.ResistingPosition = r.ResistingCutoff = -1.0;
      r.InnerPosition = r.InnerCutoff = r.GoverningCutoff = -1.0;
    }
    return 0;
  }
  const int cells = GetCellCount();
  const double F = StressFactor();
  const double sigmaCa = AllowStress.SigCaHaunch * F, n = AllowStress.N;
  const double ratio = CornerBarRatio();
  double spans[kEndSections];
  BuildEndSpanMap(spans);
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    AnchorRecord& a = AnchorResult[s];
    const int m = EndGroup(s);
    const int p = EndSectionPointIndex(s);
    const Walk w = WalkFrom(m, p, EndSectionDirection[s]);
    if (w.Count == 0) continue;
    const double t = EndThickness(s);
    const double h = t * 100.0;
    const double sigmaSa = MemberSigmaSaLap(m) * F;
    const double d1 = t - RebarArrange.CoverEnd[0][s] * 0.001;  // outer bars, m
    const double d2 = t - RebarArrange.CoverEnd[1][s] * 0.001;  // inner bars, m
    const CheckSection& out = CheckCornerOut[s];
    double envMin[kAnchorPoints], envMax[kAnchorPoints], mrOut[kAnchorPoints], mrIn[kAnchorPoints];

    // Zero-moment rule.
    if (optD.AnchorMethod == 0) {
      a.ZeroMomentPosition = a.ZeroMomentCutoff = -1.0;
      a.ZeroMomentAddition = std::max(spans[s] / 16.0, d1) * 100.0;
    }
    for (int k = 0; k < w.Count; ++k) envMin[k] = EnvMomentMin.Moment[m][w.Point[k]];
    double x = 0.0;
    if (optD.AnchorMethod == 0 && out.DesignMoment < 0.0 &&
        FindValueCrossing(w.Distance, envMin, x, 0.0, w.Count, 1) == 0) {
      a.ZeroMomentPosition = x * 100.0;
      a.ZeroMomentCutoff = a.ZeroMomentPosition + a.ZeroMomentAddition;
    }

    // Resisting-moment rule for the outer bars that continue.
    a.ResistingPosition = a.ResistingCutoff = -1.0;
    const double shift = GetRigidZoneFlag() ? 0.0 : DimBox.MomentShift[s];
    a.ResistingAddition = (RebarAnchorageLength(out.BarDia[0]) + d1 + shift) * 100.0;
    const double cOut = RebarArrange.CoverEnd[0][s] * 0.1;
    const double asOut = UsedRebarArea(out) * ratio;
    for (int k = 0; k < w.Count; ++k) {
      const int q = w.Point[k];
      mrOut[k] = -BoxResistingMoment(asOut, h, cOut, EnvMomentMin.Axial[m][q], sigmaSa, sigmaCa, n);
      MinRebarResult.Block[3][m][q] = mrOut[k];
      MinRebarResult.Block[1][m][q] = envMin[k];
    }
    bool found = true;
    x = 0.0;
    double crossingValue = 0.0;
    if (envMin[0] < mrOut[0])
      found = FindDiagramIntersection(w.Distance, envMin, mrOut, x, crossingValue, w.Count, 1) == 0;
    if (found) {
      a.ResistingPosition = x * 100.0;
      a.ResistingCutoff = a.ResistingPosition + a.ResistingAddition;
    }
    a.GoverningCutoff = (a.ZeroMomentCutoff < 0.0 || a.ResistingCutoff < 0.0)
                            ? -1.0
                            : std::max(a.ZeroMomentCutoff, a.ResistingCutoff);
    // Without outer bars there is nothing to cut off: no position, no length of a bar
    // diameter.  (The resisting moments of no bars, 0, stay in the diagrams.)
    a.OuterBars = HasAnchorBars(out);
    if (!a.OuterBars) {
      if (optD.AnchorMethod == 0) a.ZeroMomentPosition = a.ZeroMomentCutoff = a.ZeroMomentAddition = -1.0;
      a.ResistingPosition = a.ResistingCutoff = a.ResistingAddition = -1.0;
      a.GoverningCutoff = -1.0;
    }

    // Inner bars of the adjacent span.
    a.InnerCutoff = a.InnerPosition = 0.0;
    const int span = kInnerSpanOfEnd[std::clamp(cells, 1, 3) - 1][s];
    const CheckSection* inner = span >= 0 ? &CheckSpanIn[span] : nullptr;
    const int dia = inner ? inner->BarDia[0] : 0;
    a.InnerAddition = (RebarAnchorageLength(dia) + d2) * 100.0;
    a.InnerBarLength = RebarAnchorageLength(dia) * 100.0;
    a.InnerBars = inner && HasAnchorBars(*inner) ? 1 : 0;
    if (!a.InnerBars) {
      a.InnerPosition = a.InnerCutoff = -1.0;
      continue;
    }
    const double cIn = RebarArrange.CoverEnd[1][s] * 0.1;
    const double asIn = UsedRebarArea(*inner) * ratio;
    for (int k = 0; k < w.Count; ++k) {
      const int q = w.Point[k];
      envMax[k] = EnvMomentMax.Moment[m][q];
      mrIn[k] = BoxResistingMoment(asIn, h, cIn, EnvMomentMax.Axial[m][q], sigmaSa, sigmaCa, n);
      MinRebarResult.Block[2][m][q] = mrIn[k];
      MinRebarResult.Block[0][m][q] = envMax[k];
    }
    double innerValue = 0.0;
    if (FindDiagramIntersection(w.Distance, envMax, mrIn, x, innerValue, w.Count, 1) == 0) {
      a.InnerPosition = x * 100.0;
      a.InnerCutoff = std::max(0.0, a.InnerPosition - a.InnerAddition);
    }
  }
  const EndPair* pairs = cells >= 3 ? kPairs3 : cells == 2 ? kPairs2 : kPairs1;
  const int count = cells >= 3 ? 8 : cells == 2 ? 6 : 4;
  for (int k = 0; k < count; ++k) ClearPairedCutoffs(pairs[k].A, pairs[k].B);
  return 0;
}

}  // namespace vek
