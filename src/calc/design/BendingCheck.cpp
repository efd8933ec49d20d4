#include "calc/design/BendingCheck.h"

#include <algorithm>
#include <cmath>

#include "calc/design/CheckSupport.h"
#include "calc/design/DesignForces.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/ResultPredicates.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

bool Layer2Present(const CheckSection& r) { return r.BarPitch2[0] != 0; }

// Covers of one face in cm: layer 1, layer 2 (mm * 0.1, plus the extra haunch cover when
// both are > 1e-10).
void FaceCovers(double c1mm, double c2mm, double extra, double out[2]) {
  const double c[2] = {c1mm * 0.1, c2mm * 0.1};
  for (int k = 0; k < 2; ++k) out[k] = (c[k] > 1e-10 && extra > 1e-10) ? c[k] + extra : c[k];
}

// Tension group from `tension`, compression group from `other`; the clear-cover option adds
// half the tension face's set-1 diameter (ownDia, mm) to a single tension layer's cover.
BendSection MakeSection(double h, const CheckSection& tension, const double tCovers[2],
                        const CheckSection& other, const double cCovers[2], int ownDia, int single) {
  BendSection b{};
  b.H = h;
  b.TensionCount = Layer2Present(tension) ? 2 : 1;
  b.TensionAreas[0] = Layer1RebarArea(tension);
  b.TensionAreas[1] = Layer2RebarArea(tension);
  b.TensionCovers[0] = tCovers[0];
  b.TensionCovers[1] = tCovers[1];
  if (std::fabs(b.TensionCovers[1]) < 1e-5 && RebarArrange.ClearCover == 1)
    b.TensionCovers[0] += ownDia * 0.5 * 0.1;
  b.CompressionCount = Layer2Present(other) ? 2 : 1;
  b.CompressionAreas[0] = Layer1RebarArea(other);
  b.CompressionAreas[1] = Layer2RebarArea(other);
  b.CompressionCovers[0] = cCovers[0];
  b.CompressionCovers[1] = cCovers[1];
  b.SingleRebar = single;
  return b;
}

void StoreStresses(CheckSection& r, const SectionStressResult& q, const BendSection& b,
                   const double outer[2], const double inner[2]) {
  r.ConcreteStress = q.ConcreteStress;
  r.SteelStress = q.SteelStress;
  r.NeutralAxis = q.NeutralAxis;
  r.TensionDepth = q.TensionDepth * 10.0;
  r.CompressionDepth = q.CompressionDepth * 10.0;
  r.SectionHeight = b.H;
  for (int k = 0; k < 2; ++k) {
    r.OuterCovers[k] = outer[k];
    r.InnerCovers[k] = inner[k];
  }
  r.Status &= ~(kStatusStressNotComputable | kStatusNoTensionBars);
  if (q.Status != kSectionOk) r.Status |= kStatusStressNotComputable;
  if (q.Status == kSectionNoTensionBars) r.Status |= kStatusNoTensionBars;
}

// A member without any main bar is not a reinforced-concrete member: every record of it, on
// both faces and whatever its moment, is marked as lacking its tension bars.
void MarkUnreinforcedMembers(const CheckRecordSet& rs) {
  constexpr int kMissing = kStatusStressNotComputable | kStatusNoTensionBars;
  for (int g = 0; g < 6; ++g) {
    if (BoxMemberHasBars(g)) continue;
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s) || EndSectionGroup[s] != g) continue;
      rs.CornerOut[s].Status |= kMissing;
      rs.CornerIn[s].Status |= kMissing;
    }
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i) || SpanSectionGroup[i] != g) continue;
      rs.SpanOut[i].Status |= kMissing;
      rs.SpanIn[i].Status |= kMissing;
    }
    if (g <= 1 && cndC.BendPosType == 1) {
      rs.Extra[2 * g].Status |= kMissing;
      rs.Extra[2 * g + 1].Status |= kMissing;
    }
  }
}

bool FaceSign(bool outer, double M) { return outer ? M < 0.0 : M > 0.0; }

}  // namespace

SectionStressResult BendSectionStresses(double M, double N, const BendSection& sec) {
  SectionStressResult q{};
  SectionStressesMN(RoundTo(M, 3) * 1000.0 * 100.0, RoundTo(N, 3) * 1000.0, 0.0, 100.0, sec.H,
                    AllowStress.N, sec.CompressionCount, sec.CompressionAreas,
                    sec.CompressionCovers, sec.TensionCount, sec.TensionAreas, sec.TensionCovers,
                    cndC.FullCompressionBars ? 1 : 2, cndC.BendDepth2, q, sec.SingleRebar);
  if (GetUnitSystem() == UnitsSI) {
    q.ConcreteStress *= 0.01;
    q.SteelStress *= 0.01;
  }
  return q;
}

int BendRecordNg(const CheckSection& r) {
  if (r.ConcreteStress > r.AllowConcreteStress || r.SteelStress > r.AllowSteelStress) return 1;
  return IsStressNotComputable(r);
}

void CheckBendStresses() { CheckBendStressesFor(MainCheckRecords()); }

void CheckBendStressesFor(const CheckRecordSet& rs) {
  // The findings of an earlier run go; a record whose moment has the other sign keeps none.
  constexpr int kFindings = kStatusStressNotComputable | kStatusNoTensionBars;
  for (int s = 0; s < kEndSections; ++s) {
    rs.CornerOut[s].Status &= ~kFindings;
    rs.CornerIn[s].Status &= ~kFindings;
  }
  for (int i = 0; i < kSpanSections; ++i) {
    rs.SpanOut[i].Status &= ~kFindings;
    rs.SpanIn[i].Status &= ~kFindings;
  }
  for (int k = 0; k < kExtraPositions; ++k) rs.Extra[k].Status &= ~kFindings;
  double pos[kEndSections];
  BendCheckPositions(pos);
  for (int face = 0; face < 2; ++face) {
    const bool outer = face == 0;
    CheckSection* ends = outer ? rs.CornerOut : rs.CornerIn;
    CheckSection* others = outer ? rs.CornerIn : rs.CornerOut;
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s)) continue;
      CheckSection& r = ends[s];
      const int g = EndGroup(s);
      if (FaceSign(outer, r.DesignMoment)) {
        double extra = 0.0, h = EndThickness(s) * 100.0;
        if (cndC.BendHaunch == 1 && cndC.BendPosType == 0)
          h = (EndThickness(s) + EndHaunchAcross(s) / 3.0) * 100.0;
        else if (cndC.BendHaunch == 1 && cndC.BendPosType == 2)
          h = HaunchEffectiveHeight(s, 100.0, &extra);
        double oc[2], ic[2];
        FaceCovers(RebarArrange.CoverEnd[0][s], RebarArrange.Cover2End[0][s], extra, oc);
        FaceCovers(RebarArrange.CoverEnd[1][s], RebarArrange.Cover2End[1][s], extra, ic);
        const BendSection b = MakeSection(h, r, outer ? oc : ic, others[s], outer ? ic : oc,
                                          r.BarDia[0], cndC.swFukuTekkin[g]);
        const SectionStressResult q = BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b);
        // The covers as used: the tension face's layer 1 may carry the clear-cover addition.
        double& tc = outer ? oc[0] : ic[0];
        tc = b.TensionCovers[0];
        StoreStresses(r, q, b, oc, ic);
      }
      r.AllowConcreteStress = HasHaunchAt(s) ? AllowStress.SigCaHaunch : AllowStress.SigCaNoHaunch;
      r.AllowSteelStress = MemberSigmaSa(g);
      r.AllowSteelCompression = MemberSigmaSaComp(g);

      // Corner diagonal after the slab's outer end sections 0, 1, 10, 11.
      const int k = s == 0 ? 0 : s == 1 ? 1 : s == 10 ? 2 : s == 11 ? 3 : -1;
      if (!outer || k < 0 || cndC.BendPosType != 1) continue;
      CheckSection& d = rs.Extra[k];
      double length = 0, h = 0, depth = 0, cOut = 0, cOut2 = 0, cIn = 0;
      CornerSectionGeometryWithBar(k, d.BarDia[0], length, h, depth, cOut, cOut2, cIn);
      BendSection b{};
      b.H = h;
      b.TensionCount = Layer2Present(d) ? 2 : 1;
      b.TensionAreas[0] = Layer1RebarArea(d);
      b.TensionAreas[1] = Layer2RebarArea(d);
      b.TensionCovers[0] = cOut;
      b.TensionCovers[1] = cOut2;
      if (std::fabs(cOut2) < 1e-5 && RebarArrange.ClearCover == 1)
        b.TensionCovers[0] += r.BarDia[0] * 0.5 * 0.1;
      b.CompressionCount = 1;
      b.CompressionAreas[0] = RebarArea(CheckBarSetA[k][0], CheckBarSetB[k][0]) +
                              RebarArea(CheckBarSetA[k][1], CheckBarSetB[k][1]);
      b.CompressionCovers[0] = cIn;
      b.SingleRebar = cndC.swFukuTekkin[g];
      const SectionStressResult q = BendSectionStresses(d.DesignMoment, d.DesignAxialForce, b);
      const double oc[2] = {b.TensionCovers[0], cOut2}, ic[2] = {cIn, 0.0};
      StoreStresses(d, q, b, oc, ic);
      d.AllowConcreteStress = r.AllowConcreteStress;
      d.AllowSteelStress = r.AllowSteelStress;
      d.AllowSteelCompression = r.AllowSteelCompression;
    }
    CheckSection* spans = outer ? rs.SpanOut : rs.SpanIn;
    CheckSection* spanOthers = outer ? rs.SpanIn : rs.SpanOut;
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      CheckSection& r = spans[i];
      const int g = SpanGroup(i);
      if (FaceSign(outer, r.DesignMoment)) {
        double oc[2], ic[2];
        FaceCovers(RebarArrange.CoverSpan[0][i], RebarArrange.Cover2Span[0][i], 0.0, oc);
        FaceCovers(RebarArrange.CoverSpan[1][i], RebarArrange.Cover2Span[1][i], 0.0, ic);
        const BendSection b = MakeSection(SpanThickness(i) * 100.0, r, outer ? oc : ic,
                                          spanOthers[i], outer ? ic : oc, r.BarDia[0],
                                          cndC.swFukuTekkin[g]);
        const SectionStressResult q = BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b);
        double& tc = outer ? oc[0] : ic[0];
        tc = b.TensionCovers[0];
        StoreStresses(r, q, b, oc, ic);
      }
      r.AllowConcreteStress = AllowStress.SigCa;
      r.AllowSteelStress = MemberSigmaSa(g);
      r.AllowSteelCompression = MemberSigmaSaComp(g);
    }
  }
  MarkUnreinforcedMembers(rs);
}

}  // namespace vek
