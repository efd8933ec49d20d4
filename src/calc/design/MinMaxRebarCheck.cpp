/*
 * Runs the MinMaxRebar kernels over the box check records: the end and span records of both faces,
 * plus the corner-diagonal extras under check-position type 1. Face p = 0 uses CheckCornerOut and
 * CheckSpanOut, and p = 1 the In arrays. The opposite face's record at the same index supplies the
 * other bars. Results are written back into those global records. Depths come from the fields the
 * bending check stored and covers from RebarArrange. Record areas in cm^2 become mm^2 by a factor
 * of 100.
 */
#include "calc/design/MinMaxRebarCheck.h"

#include <algorithm>
#include <limits>

#include "calc/design/CheckSupport.h"
#include "calc/design/DesignForces.h"
#include "calc/design/MinMaxRebar.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

// Face 0 is in tension under a negative moment and face 1 under a positive one; a zero moment puts
// neither in tension.
bool FaceInTension(int p, const CheckSection& r) {
  return p == 0 ? r.DesignMoment < 0.0 : r.DesignMoment > 0.0;
}

// Section height (mm) of end section s for face p, with the extra haunch cover (mm) of an
// arbitrary check position.
double EndHeightMm(int s, int p, const CheckSection& r, double& extra) {
  extra = 0.0;
  const bool tension = FaceInTension(p, r);
  // Only this path sets extra; every other path leaves it 0.
  if (tension && cndC.BendHaunch == 1 && cndC.BendPosType == 2)
    return HaunchEffectiveHeight(s, 1000.0, &extra);
  return MinRebarEndHeight(tension, EndThickness(s), EndHaunchAcross(s), cndC.BendHaunch,
                           cndC.BendPosType, GetRigidZoneFlag());
}

// Method-1 values of one record for section height h (mm); the caller sets the used area.
void MinRebarUltimate(double h, CheckSection& r, double usedCm2) {
  const double f = CaseIncreaseFactor(r.DesignCase);
  // The kernel uses the record's own bars, while CheckedArea below uses the passed area, which may
  // include the opposite face.
  const double As = UsedRebarArea(r) * 100.0;
  const MinRebarUltimateValues v = ComputeMinRebarUltimate(
      h, r.TensionDepth, r.DesignMoment, r.DesignAxialForce, f, As, AllowStress.Sck,
      AllowStress.SigSy, AllowStress.Es, r.AllowSteelCompression, AllowStress.SigCaAxial,
      GetUnitSystem());
  r.MinRebarMethod = 1;
  r.UltimateMoment = v.UltimateMoment;
  r.CrackingMoment = v.CrackingMoment;
  r.FactoredMoment = v.FactoredMoment;
  r.AxialMinArea = v.AxialMinArea;
  r.TensionUsedArea = v.TensionUsedArea;
  r.MemberSteelCompression = r.AllowSteelCompression;
  r.AxialConcreteAllowable = AllowStress.SigCaAxial;
  r.UltNeutralAxis = v.UltNeutralAxis;
  r.UltCompression = v.UltCompression;
  r.UltTension = v.UltTension;
  r.UltLeverC = v.UltLeverC;
  r.UltLeverT = v.UltLeverT;
  r.CheckedArea = usedCm2 * 100.0;
  // The limit is never below 500 mm^2, whatever the axial area.
  r.MinRebarLimit = std::max(r.AxialMinArea, 500.0);
}

void StoreMethod2(CheckSection& r, double d) {
  r.MinRebarMethod = 2;
  // A face whose depth is not positive carries no tension: no minimum area.
  r.CheckedArea = MinRebarAreaMethod2(std::max(0.0, d));
  r.TensionUsedArea = UsedRebarArea(r) * 100.0;
  r.MinRebarLimit = r.CheckedArea;
}

double DepthFromCovers(double h, double c1, double c2, double extra, const CheckSection& r) {
  // Extra cover is added only to a positive cover, so an absent layer stays 0.
  const double covers[2] = {(c1 > 1e-10 && extra > 1e-10) ? c1 + extra : c1,
                            (c2 > 1e-10 && extra > 1e-10) ? c2 + extra : c2};
  const double areas[2] = {Layer1RebarArea(r) * 100.0, Layer2RebarArea(r) * 100.0};
  return EffectiveDepthFromCovers(h, covers, areas);
}

CheckSection* EndRecords(int p) { return p == 0 ? CheckCornerOut : CheckCornerIn; }
CheckSection* SpanRecords(int p) { return p == 0 ? CheckSpanOut : CheckSpanIn; }

// Corner-diagonal height (mm) and its used area with the inner extra bar sets (cm^2).
double DiagonalHeightMm(int k) {
  double length = 0, h = 0, depth = 0, c1 = 0, c2 = 0, ci = 0;
  CornerSectionGeometry(k, length, h, depth, c1, c2, ci);
  // The height from CornerSectionGeometry is multiplied by 10 to give mm.
  return h * 10.0;
}

// Depth (mm) of the compression bars from the compressed face: the stored depth when the
// bending check gave one, else from the compressed face's covers (cm) as the bending check
// stored them, weighted by the opposite face's layer areas.
double CompressionBarDepth(double hMm, double storedDepth, const double covers[2],
                           const CheckSection& other) {
  // A stored depth is measured from the opposite face, so the compression-bar depth is h minus it.
  if (storedDepth > 1e-10) return hMm - storedDepth;
  const double a1 = Layer1RebarArea(other), a2 = Layer2RebarArea(other);
  // Layer covers weighted by the opposite record's layer areas; covers in cm times 10 give mm.
  if (a1 + a2 > 1e-10) return (a1 * covers[0] + a2 * covers[1]) / (a1 + a2) * 10.0;
  return covers[0] * 10.0;
}

// The stored axial force is that of a load case divided by the case's allowable increase
// factor (the load-case combination does so for the allowable-stress checks); the balanced
// area needs the force itself, so the factor is taken back out, as the minimum check does.
void MaxRebarAtSection(CheckSection& r, const CheckSection& other, double dC) {
  const double As = UsedRebarArea(r) * 100.0, AsC = UsedRebarArea(other) * 100.0;
  const double N = MaxRebarAxialForce(r);
  const BalancedRebar b = BalancedRebarArea(N, r.TensionDepth, dC, As, AsC,
                                            AllowStress.Sck, AllowStress.SigSy, AllowStress.Es,
                                            GetUnitSystem());
  // The flag is cleared first so that a record that is not computed loses a flag set by an earlier
  // run.
  r.Status &= ~kStatusMaxRebarChecked;
  if (!b.Computed) {
    // No tension bars or no depth in tension: nothing was compared.
    r.MaxRebarUsedArea = 0.0;
    r.MaxRebarBalancedArea = 0.0;
    r.MaxRebarOk = 1;
    return;
  }
  r.Status |= kStatusMaxRebarChecked;
  r.MaxRebarUsedArea = As;
  r.MaxRebarBalancedArea = b.Asb;
  // As equal to Asb within 0.0001 mm^2 still passes.
  r.MaxRebarOk = As - 0.0001 < b.Asb ? 1 : 0;
}

}  // namespace

double MinRebarAxialForce(const CheckSection& r) {
  return r.DesignAxialForce * CaseIncreaseFactor(r.DesignCase);
}

double MaxRebarAxialForce(const CheckSection& r) {
  return r.AxialCaseForce * CaseIncreaseFactor(r.AxialCaseNumber);
}

double SectionBalancedArea(double N, double d, double dC, double AsC) {
  // Converts cm to mm and cm^2 to mm^2. As = 1.0 only clears the As guard, because Asb does not
  // depend on As.
  const BalancedRebar b = BalancedRebarArea(N, d * 10.0, dC * 10.0, 1.0, AsC * 100.0, AllowStress.Sck,
                                            AllowStress.SigSy, AllowStress.Es, GetUnitSystem());
  // Infinity lets any area pass as a bound.
  if (!b.Computed) return std::numeric_limits<double>::infinity();
  return b.Asb / 100.0;
}

void CheckMinRebar() {
  if (DesignCond.MinRebarCheck == 1) MinRebarMethod1();
  else if (DesignCond.MinRebarCheck == 2) MinRebarMethod2();
}

void MinRebarMethod1() {
  for (int p = 0; p < 2; ++p) {
    CheckSection* ends = EndRecords(p);
    CheckSection* others = EndRecords(1 - p);
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s)) continue;
      double extra = 0.0;
      const double h = EndHeightMm(s, p, ends[s], extra);
      // swFukuTekkin is indexed by the section's group.
      const double used = MinRebarUsedArea(UsedRebarArea(ends[s]), UsedRebarArea(others[s]),
                                           cndC.swFukuTekkin[EndGroup(s)], cndC.MinRebarCompBars);
      MinRebarUltimate(h, ends[s], used);
    }
    CheckSection* spans = SpanRecords(p);
    CheckSection* spanOthers = SpanRecords(1 - p);
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      const double used = MinRebarUsedArea(UsedRebarArea(spans[i]), UsedRebarArea(spanOthers[i]),
                                           cndC.swFukuTekkin[SpanGroup(i)], cndC.MinRebarCompBars);
      MinRebarUltimate(SpanThickness(i) * 1000.0, spans[i], used);
    }
  }
  if (cndC.BendPosType != 1) return;
  for (int k = 0; k < kExtraPositions; ++k) {
    CheckSection& r = CheckExtra[k];
    // Extra positions add the areas of their two bar sets to the record's own bars.
    const double used = UsedRebarArea(r) + RebarArea(CheckBarSetA[k][0], CheckBarSetB[k][0]) +
                        RebarArea(CheckBarSetA[k][1], CheckBarSetB[k][1]);
    MinRebarUltimate(DiagonalHeightMm(k), r, used);
  }
}

void MinRebarMethod2() {
  for (int p = 0; p < 2; ++p) {
    CheckSection* ends = EndRecords(p);
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s)) continue;
      CheckSection& r = ends[s];
      double d = r.TensionDepth;
      // When the bending check stored no tension depth, d is rebuilt from the covers.
      if (d < 1e-10) {
        double extra = 0.0;
        const double h = EndHeightMm(s, p, r, extra);
        d = DepthFromCovers(h, RebarArrange.CoverEnd[p][s], RebarArrange.Cover2End[p][s], extra, r);
      }
      StoreMethod2(r, d);
    }
    CheckSection* spans = SpanRecords(p);
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      CheckSection& r = spans[i];
      double d = r.TensionDepth;
      if (d < 1e-10)
        d = DepthFromCovers(SpanThickness(i) * 1000.0, RebarArrange.CoverSpan[p][i],
                            RebarArrange.Cover2Span[p][i], 0.0, r);
      StoreMethod2(r, d);
    }
  }
  if (cndC.BendPosType != 1) return;
  // Extras use their stored depth directly; StoreMethod2 turns a negative depth into 0.
  for (int k = 0; k < kExtraPositions; ++k) StoreMethod2(CheckExtra[k], CheckExtra[k].TensionDepth);
}

void CheckMaxRebar() {
  if (DesignCond.MaxRebarCheck == 1) CheckMaxRebarAll();
}

void CheckMaxRebarAll() {
  for (int p = 0; p < 2; ++p) {
    CheckSection* ends = EndRecords(p);
    CheckSection* others = EndRecords(1 - p);
    for (int s = 0; s < kEndSections; ++s) {
      if (!EndSectionExists(s)) continue;
      CheckSection& r = ends[s];
      // Face 0 takes InnerCovers and face 1 OuterCovers, the covers of the compressed face.
      const double* covers = p == 0 ? r.InnerCovers : r.OuterCovers;
      MaxRebarAtSection(r, others[s],
                        CompressionBarDepth(r.SectionHeight * 10.0, r.CompressionDepth, covers, others[s]));
    }
    CheckSection* spans = SpanRecords(p);
    CheckSection* spanOthers = SpanRecords(1 - p);
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      CheckSection& r = spans[i];
      const double* covers = p == 0 ? r.InnerCovers : r.OuterCovers;
      MaxRebarAtSection(r, spanOthers[i],
                        CompressionBarDepth(r.SectionHeight * 10.0, spanOthers[i].TensionDepth,
                                            covers, spanOthers[i]));
    }
  }
}

}  // namespace vek
