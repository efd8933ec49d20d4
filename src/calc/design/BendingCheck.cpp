/*
 * Computes the working bending stresses of each box check record from its design moment, axial
 * force and bars, and stores them next to their allowables. BendSectionOf builds a BendSection:
 * the record's face gives the tension bars, and the opposite face's record gives the compression
 * bars (for a corner diagonal, the corner's extra inner bar sets). BendSectionStresses runs the
 * section routine, and StoreStresses writes the result and status bits back. CheckBendStressesFor
 * walks every record of a set in a fixed order. StoreStresses clears the missing-bar bits, so the
 * unreinforced-member marking must come last.
 */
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

// A nonzero layer-2 pitch in set 1 is what marks a face as having two layers.
bool Layer2Present(const CheckSection& r) { return r.BarPitch2[0] != 0; }

// Covers of one face in cm: layer 1, layer 2 (mm * 0.1, plus the extra haunch cover when
// both are > 1e-10).
void FaceCovers(double c1mm, double c2mm, double extra, double out[2]) {
  // Example: covers of 70 and 0 mm with an extra of 2.5 give 9.5 and 0 cm. An absent second layer
  // stays 0.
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
  // The test looks at the layer-2 cover, not the layer count. With clear covers, the cover is
  // moved to the bar centre; a 22 mm bar adds 22 * 0.5 * 0.1 = 1.1 cm.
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
  // The routine gives depths in cm; they are kept in mm, as the header's units state.
  r.TensionDepth = q.TensionDepth * 10.0;
  r.CompressionDepth = q.CompressionDepth * 10.0;
  r.SectionHeight = b.H;
  for (int k = 0; k < 2; ++k) {
    r.OuterCovers[k] = outer[k];
    r.InnerCovers[k] = inner[k];
  }
  // Both findings are reset before being judged again, so a section that passes after a change of
  // bars loses its earlier marks.
  r.Status &= ~(kStatusStressNotComputable | kStatusNoTensionBars);
  // A section without tension bars is also not computable, so that status sets both bits.
  if (q.Status != kSectionOk) r.Status |= kStatusStressNotComputable;
  if (q.Status == kSectionNoTensionBars) r.Status |= kStatusNoTensionBars;
}

// A member without any main bar is not a reinforced-concrete member: every record of it, on
// both faces and whatever its moment, is marked as lacking its tension bars.
void MarkUnreinforcedMembers(const CheckRecordSet& rs) {
  constexpr int kMissing = kStatusStressNotComputable | kStatusNoTensionBars;
  // Groups 0..5 are the box members. A member without bars marks its existing sections on both
  // faces, whether or not they were checked.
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
    // With check-position type 1, the corner diagonals of groups 0 and 1 sit at Extra 2g and 2g +
    // 1, that is 0, 1 and 2, 3.
    if (g <= 1 && cndC.BendPosType == 1) {
      rs.Extra[2 * g].Status |= kMissing;
      rs.Extra[2 * g + 1].Status |= kMissing;
    }
  }
}

// The outer face is in tension under a negative moment and the inner face under a positive one. A
// zero moment loads neither face, so such a record gets no stresses.
bool FaceSign(bool outer, double M) { return outer ? M < 0.0 : M > 0.0; }

// End section of corner diagonal k (0, 1 top, 2, 3 bottom), and the reverse; -1 for none.
int DiagonalEndSection(int k) { return k == 0 ? 0 : k == 1 ? 1 : k == 2 ? 10 : k == 3 ? 11 : -1; }
int EndSectionDiagonal(int s) { return s == 0 ? 0 : s == 1 ? 1 : s == 10 ? 2 : s == 11 ? 3 : -1; }

// Section height (cm) and extra haunch cover of end section s as the bending check takes them.
double EndBendHeight(int s, double& extra) {
  extra = 0.0;
  // Haunch on with type 0 adds a third of the haunch depth: 0.5 m + 0.3 / 3 m = 0.6 m, stored as
  // 60 cm. Haunch on with type 2 takes the effective height and sets extra. Any other setting uses
  // the plain thickness.
  if (cndC.BendHaunch == 1 && cndC.BendPosType == 0) return (EndThickness(s) + EndHaunchAcross(s) / 3.0) * 100.0;
  if (cndC.BendHaunch == 1 && cndC.BendPosType == 2) return HaunchEffectiveHeight(s, 100.0, &extra);
  return EndThickness(s) * 100.0;
}

void StoreAllowables(CheckSection& r, const BendAllowables& a) {
  r.AllowConcreteStress = a.Concrete;
  r.AllowSteelStress = a.Steel;
  r.AllowSteelCompression = a.SteelCompression;
}

// The check of one record: its stresses and findings into the record.
void CheckOne(const CheckRecordSet& rs, BendRef ref) {
  double oc[2], ic[2];
  const BendSection b = BendSectionOf(rs, ref, oc, ic);
  CheckSection& r = BendRecordOf(rs, ref);
  // Only the stresses are stored here. The caller stores the allowables for every existing record,
  // checked or not.
  const SectionStressResult q = BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b);
  StoreStresses(r, q, b, oc, ic);
}

}  // namespace

CheckSection& BendRecordOf(const CheckRecordSet& rs, BendRef ref) {
  // BendKind::End, and any value not listed, falls through to the corner records.
  switch (ref.Kind) {
    case BendKind::Span:
      return ref.Outer ? rs.SpanOut[ref.Index] : rs.SpanIn[ref.Index];
    case BendKind::Diagonal:
      return rs.Extra[ref.Index];
    case BendKind::End:
    default:
      return ref.Outer ? rs.CornerOut[ref.Index] : rs.CornerIn[ref.Index];
  }
}

bool BendFaceLoaded(const CheckRecordSet& rs, BendRef ref) {
  // A diagonal counts as loaded whenever type 1 is set, whatever the sign of its moment.
  if (ref.Kind == BendKind::Diagonal) return cndC.BendPosType == 1;
  return FaceSign(ref.Outer, BendRecordOf(rs, ref).DesignMoment);
}

BendSection BendSectionOf(const CheckRecordSet& rs, BendRef ref, double outerCovers[2],
                          double innerCovers[2]) {
  const int i = ref.Index;
  if (ref.Kind == BendKind::Diagonal) {
    // The diagonal's tension bars are the corner's outer bars; its compression bars the
    // corner's extra inner bar sets, held apart from the check records.
    const CheckSection& d = rs.Extra[i];
    const CheckSection& end = rs.CornerOut[DiagonalEndSection(i)];
    double length = 0, h = 0, depth = 0, cOut = 0, cOut2 = 0, cIn = 0;
    // The diagonal's height and covers are worked out from its own set-1 diameter.
    CornerSectionGeometryWithBar(i, d.BarDia[0], length, h, depth, cOut, cOut2, cIn);
    BendSection b{};
    b.H = h;
    b.TensionCount = Layer2Present(d) ? 2 : 1;
    b.TensionAreas[0] = Layer1RebarArea(d);
    b.TensionAreas[1] = Layer2RebarArea(d);
    b.TensionCovers[0] = cOut;
    b.TensionCovers[1] = cOut2;
    // The clear-cover addition takes half of the corner end section's outer set-1 diameter, not
    // half of the diagonal record's.
    if (std::fabs(cOut2) < 1e-5 && RebarArrange.ClearCover == 1)
      b.TensionCovers[0] += end.BarDia[0] * 0.5 * 0.1;
    b.CompressionCount = 1;
    // The two extra inner sets of diagonal i are summed into one compression layer at cover cIn.
    b.CompressionAreas[0] = RebarArea(CheckBarSetA[i][0], CheckBarSetB[i][0]) +
                            RebarArea(CheckBarSetA[i][1], CheckBarSetB[i][1]);
    b.CompressionCovers[0] = cIn;
    // The single-rebar switch follows the member group of the end section that the diagonal
    // belongs to.
    b.SingleRebar = cndC.swFukuTekkin[EndGroup(DiagonalEndSection(i))];
    outerCovers[0] = b.TensionCovers[0];
    outerCovers[1] = cOut2;
    innerCovers[0] = cIn;
    innerCovers[1] = 0.0;
    return b;
  }
  const bool end = ref.Kind == BendKind::End;
  double extra = 0.0;
  const double h = end ? EndBendHeight(i, extra) : SpanThickness(i) * 100.0;
  if (end) {
    // Index 0 of the cover tables is the outer face and index 1 the inner face. End sections may
    // add the haunch extra; spans never do.
    FaceCovers(RebarArrange.CoverEnd[0][i], RebarArrange.Cover2End[0][i], extra, outerCovers);
    FaceCovers(RebarArrange.CoverEnd[1][i], RebarArrange.Cover2End[1][i], extra, innerCovers);
  } else {
    FaceCovers(RebarArrange.CoverSpan[0][i], RebarArrange.Cover2Span[0][i], 0.0, outerCovers);
    FaceCovers(RebarArrange.CoverSpan[1][i], RebarArrange.Cover2Span[1][i], 0.0, innerCovers);
  }
  const CheckSection& r = BendRecordOf(rs, ref);
  // The compression group is the record of the same section on the opposite face.
  const CheckSection& other = BendRecordOf(rs, BendRef{ref.Kind, i, !ref.Outer});
  const int g = end ? EndGroup(i) : SpanGroup(i);
  const BendSection b = MakeSection(h, r, ref.Outer ? outerCovers : innerCovers, other,
                                    ref.Outer ? innerCovers : outerCovers, r.BarDia[0],
                                    cndC.swFukuTekkin[g]);
  // The covers as used: the tension face's layer 1 may carry the clear-cover addition.
  (ref.Outer ? outerCovers : innerCovers)[0] = b.TensionCovers[0];
  return b;
}

BendAllowables BendAllowablesOf(BendRef ref) {
  // A diagonal takes the allowables of its end section: 0, 1, 10 or 11.
  const int s = ref.Kind == BendKind::Diagonal ? DiagonalEndSection(ref.Index) : ref.Index;
  BendAllowables a{};
  if (ref.Kind == BendKind::Span) {
    a.Concrete = AllowStress.SigCa;
    a.Steel = MemberSigmaSa(SpanGroup(s));
    a.SteelCompression = MemberSigmaSaComp(SpanGroup(s));
  } else {
    a.Concrete = HasHaunchAt(s) ? AllowStress.SigCaHaunch : AllowStress.SigCaNoHaunch;
    a.Steel = MemberSigmaSa(EndGroup(s));
    a.SteelCompression = MemberSigmaSaComp(EndGroup(s));
  }
  return a;
}

SectionStressResult BendSectionStresses(double M, double N, const BendSection& sec) {
  SectionStressResult q{};
  // The moment is rounded to 3 decimals and scaled by 1000 * 100, and the axial force by 1000.
  // This gives kN*m to N*cm and kN to N in SI, or tf*m to kgf*cm and tf to kgf. Example: 12.3456
  // kN*m rounds to 12.346 and becomes 1,234,600 N*cm.
  SectionStressesMN(RoundTo(M, 3) * 1000.0 * 100.0, RoundTo(N, 3) * 1000.0, 0.0, 100.0, sec.H,
                    AllowStress.N, sec.CompressionCount, sec.CompressionAreas,
                    sec.CompressionCovers, sec.TensionCount, sec.TensionAreas, sec.TensionCovers,
                    cndC.FullCompressionBars ? 1 : 2, cndC.BendDepth2, q, sec.SingleRebar);
  if (GetUnitSystem() == UnitsSI) {
    // With SI input the routine returns N/cm^2, so the factor 0.01 gives N/mm^2: 850 N/cm^2
    // becomes 8.5 N/mm^2.
    q.ConcreteStress *= 0.01;
    q.SteelStress *= 0.01;
  }
  return q;
}

bool BendStressesPass(const SectionStressResult& q, const BendAllowables& a) {
  // The negated comparisons let a stress equal to its allowable pass.
  return q.Status == kSectionOk && !(q.ConcreteStress > a.Concrete) && !(q.SteelStress > a.Steel);
}

int BendRecordNg(const CheckSection& r) {
  // Judges the stored stresses against the stored allowables first, then falls back to the
  // not-computable bit.
  if (r.ConcreteStress > r.AllowConcreteStress || r.SteelStress > r.AllowSteelStress) return 1;
  return IsStressNotComputable(r);
}

void CheckBendStresses() { CheckBendStressesFor(MainCheckRecords()); }

void CheckBendFace(const CheckRecordSet& rs, BendRef ref) {
  if (BendFaceLoaded(rs, ref)) CheckOne(rs, ref);
}

void CheckBendStressesFor(const CheckRecordSet& rs) {
  // The findings of an earlier run go; a record whose moment has the other sign keeps none.
  constexpr int kFindings = kStatusStressNotComputable | kStatusNoTensionBars;
  ForEachRecord(rs, [](CheckSection& r) { r.Status &= ~kFindings; });
  // Face 0 runs every outer record first, so the diagonal checks that hang on the outer pass
  // finish before any inner record is checked.
  for (int face = 0; face < 2; ++face) {
    const bool outer = face == 0;
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s)) continue;
      const BendRef ref{BendKind::End, s, outer};
      if (BendFaceLoaded(rs, ref)) CheckOne(rs, ref);
      CheckSection& r = BendRecordOf(rs, ref);
      // Allowables are stored for every existing record, whether or not its face was loaded.
      StoreAllowables(r, BendAllowablesOf(ref));

      // Corner diagonal after the slab's outer end sections 0, 1, 10, 11, whatever the sign
      // of its moment; it takes the end section's allowables.
      const int k = EndSectionDiagonal(s);
      if (!outer || k < 0 || cndC.BendPosType != 1) continue;
      const BendRef diagonal{BendKind::Diagonal, k, true};
      // CheckOne is called directly, without BendFaceLoaded, because type 1 is already required
      // above.
      CheckOne(rs, diagonal);
      // The diagonal takes the allowables of end section ref, including that corner's concrete
      // allowable with or without haunch.
      StoreAllowables(rs.Extra[k], BendAllowablesOf(ref));
    }
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      const BendRef ref{BendKind::Span, i, outer};
      if (BendFaceLoaded(rs, ref)) CheckOne(rs, ref);
      StoreAllowables(BendRecordOf(rs, ref), BendAllowablesOf(ref));
    }
  }
  // Must run last: StoreStresses clears both missing-bar bits, so marking any earlier would be
  // undone.
  MarkUnreinforcedMembers(rs);
}

}  // namespace vek
