#include "calc/design/RequiredRebarCheck.h"

#include <algorithm>

#include "calc/design/CheckSupport.h"
#include "calc/design/DesignForces.h"
#include "calc/design/RequiredRebar.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

// Both faces of one section with the ratio rule, the status bits and the raise of a face
// that an axial tension between the layers puts in tension too.
void StoreFaces(CheckSection& out, CheckSection& in, double c1, double c2, double h,
                double sigmaSa, double sigmaCa, double ratio) {
  FaceRequirements f = RequiredRebarForFaces(out.DesignMoment, out.DesignAxialForce,
                                             in.DesignMoment, in.DesignAxialForce, c1, c2, h,
                                             sigmaSa, sigmaCa, AllowStress.N, ratio);
  double aOut = f.Out.Area, aIn = f.In.Area;
  if (f.Out.FullyTensioned) aIn = std::max(aIn, f.Out.OtherFaceArea);
  if (f.In.FullyTensioned) aOut = std::max(aOut, f.In.OtherFaceArea);
  out.RequiredArea = aOut;
  in.RequiredArea = aIn;
  MarkRequiredRebarStatus(out, f.Out);
  MarkRequiredRebarStatus(in, f.In);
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

void ComputeRequiredRebarFor(const CheckRecordSet& rs) {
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
    StoreFaces(rs.CornerOut[s], rs.CornerIn[s], c1, c2, h, sigmaSa, sigmaCa, MemberRebarRatio(g));
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    const int g = SpanGroup(i);
    const double c1 = RebarArrange.CoverSpan[0][i] * 0.1, c2 = RebarArrange.CoverSpan[1][i] * 0.1;
    StoreFaces(rs.SpanOut[i], rs.SpanIn[i], c1, c2, SpanThickness(i) * 100.0,
               MemberSigmaSa(g) * F, AllowStress.SigCa * F, MemberRebarRatio(g));
  }
  if (cndC.BendPosType != 1) return;
  for (int k = 0; k < kExtraPositions; ++k) {
    CheckSection& r = rs.Extra[k];
    const double sigmaSa = MemberSigmaSa(k < 2 ? GroupTopSlab : GroupBottomSlab) * F;
    // The diagonal's depth is taken without the bend-radius condition of its bar.
    double length = 0, h = 0, depth = 0, cOut = 0, cOut2 = 0, cIn = 0;
    CornerSectionGeometryWithBar(k, 0, length, h, depth, cOut, cOut2, cIn);
    const RequiredRebarResult q = RequiredRebarDetail(r.DesignMoment, r.DesignAxialForce, cOut,
                                                      cIn, h, sigmaSa, AllowStress.SigCa * F,
                                                      AllowStress.N);
    r.RequiredArea = q.Area;
    MarkRequiredRebarStatus(r, q);
  }
}

}  // namespace vek
