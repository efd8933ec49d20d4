#include "calc/design/RequiredRebarCheck.h"

#include <algorithm>
#include <cmath>

#include "calc/design/CheckSupport.h"
#include "calc/design/DesignForces.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "calc/design/RequiredRebar.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

// Balanced area (cm^2 per metre) of a face designed with tension bars alone: the record's
// design axial force of its design case, tension depth h - cover.
double FormulaBalancedArea(const CheckSection& r, double h, double cover) {
  return SectionBalancedArea(r.DesignAxialForce * CaseIncreaseFactor(r.DesignCase), h - cover, 0.0, 0.0);
}

// Both faces of one section with the ratio rule, the status bits and the raise of a face
// that an axial tension between the layers puts in tension too.  With `need`, a face's own
// requirement is the area its check needs with the bars in use (where the check is made),
// in place of the formula's.
void StoreFaces(const CheckRecordSet& rs, BendKind kind, int index, double c1, double c2,
                double h, double sigmaSa, double sigmaCa, double ratio, FaceNeedFn need) {
  CheckSection& out = kind == BendKind::End ? rs.CornerOut[index] : rs.SpanOut[index];
  CheckSection& in = kind == BendKind::End ? rs.CornerIn[index] : rs.SpanIn[index];
  const FaceRequirements f = RequiredRebarForFaces(
      out.DesignMoment, out.DesignAxialForce, in.DesignMoment, in.DesignAxialForce, c1, c2, h,
      sigmaSa, sigmaCa, AllowStress.N, 0.0, FormulaBalancedArea(out, h, c1),
      FormulaBalancedArea(in, h, c2));
  RequiredRebarResult q[2] = {f.Out, f.In};
  double a[2] = {f.Out.Area, f.In.Area};
  if (need) {
    for (int p = 0; p < 2; ++p) {
      const FaceNeed n = need(rs, BendRef{kind, index, p == 0}, a[p]);
      if (!n.Checked) continue;
      q[p].NeedsCompressionBars = n.Insufficient;
      if (std::isfinite(n.Area)) a[p] = n.Area;
    }
  }
  double aOut = std::max(a[0], ratio * a[1]), aIn = std::max(a[1], ratio * a[0]);
  if (f.Out.FullyTensioned) aIn = std::max(aIn, f.Out.OtherFaceArea);
  if (f.In.FullyTensioned) aOut = std::max(aOut, f.In.OtherFaceArea);
  out.RequiredArea = aOut;
  in.RequiredArea = aIn;
  MarkRequiredRebarStatus(out, q[0]);
  MarkRequiredRebarStatus(in, q[1]);
}

}  // namespace

double MemberRebarRatio(int group) {
  switch (cndC.RatioMode) {
    case 1:
      return 1.0;
    case 2:
      return std::max(0.0, cndC.RatioM[std::clamp(group, 0, kMemberGroups - 1)]);
    default:
      return 0.0;
  }
}

void MarkRequiredRebarStatus(CheckSection& record, const RequiredRebarResult& r) {
  record.Status &= ~(kStatusNeedsCompressionBars | kStatusFullyTensioned);
  if (r.NeedsCompressionBars) record.Status |= kStatusNeedsCompressionBars;
  if (r.FullyTensioned) record.Status |= kStatusFullyTensioned;
}

void ComputeRequiredRebar() { ComputeRequiredRebarFor(MainCheckRecords()); }

void ComputeRequiredRebarFor(const CheckRecordSet& rs, FaceNeedFn need) {
  const double F = StressFactor();
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const int g = EndGroup(s);
    const double sigmaCa =
        (EndHaunchAcross(s) > 1e-10 ? AllowStress.SigCaHaunch : AllowStress.SigCaNoHaunch) * F;
    const double sigmaSa = MemberSigmaSa(g) * F;
    double extra = 0.0, h;
    if (cndC.BendHaunch == 1 && cndC.BendPosType == 2)
      h = HaunchEffectiveHeight(s, 100.0, &extra);
    else
      h = EndSectionRequiredHeight(EndThickness(s), EndHaunchAcross(s), cndC.BendHaunch,
                                   cndC.BendPosType, GetRigidZoneFlag());
    const double c1 = RequiredRebarCover(RebarArrange.CoverEnd[0][s], extra);
    const double c2 = RequiredRebarCover(RebarArrange.CoverEnd[1][s], extra);
    StoreFaces(rs, BendKind::End, s, c1, c2, h, sigmaSa, sigmaCa, MemberRebarRatio(g), need);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    const int g = SpanGroup(i);
    const double c1 = RebarArrange.CoverSpan[0][i] * 0.1, c2 = RebarArrange.CoverSpan[1][i] * 0.1;
    StoreFaces(rs, BendKind::Span, i, c1, c2, SpanThickness(i) * 100.0, MemberSigmaSa(g) * F,
               AllowStress.SigCa * F, MemberRebarRatio(g), need);
  }
  if (cndC.BendPosType != 1) return;
  for (int k = 0; k < kExtraPositions; ++k) {
    CheckSection& r = rs.Extra[k];
    const double sigmaSa = MemberSigmaSa(k < 2 ? GroupTopSlab : GroupBottomSlab) * F;
    // The diagonal's depth is taken without the bend-radius condition of its bar.
    double length = 0, h = 0, depth = 0, cOut = 0, cOut2 = 0, cIn = 0;
    CornerSectionGeometryWithBar(k, 0, length, h, depth, cOut, cOut2, cIn);
    RequiredRebarResult q = RequiredRebarDetail(r.DesignMoment, r.DesignAxialForce, cOut, cIn, h,
                                                sigmaSa, AllowStress.SigCa * F, AllowStress.N,
                                                FormulaBalancedArea(r, h, cOut));
    r.RequiredArea = q.Area;
    if (need) {
      const FaceNeed n = need(rs, BendRef{BendKind::Diagonal, k, true}, q.Area);
      if (n.Checked) {
        q.NeedsCompressionBars = n.Insufficient;
        if (std::isfinite(n.Area)) r.RequiredArea = n.Area;
      }
    }
    MarkRequiredRebarStatus(r, q);
  }
}

}  // namespace vek
