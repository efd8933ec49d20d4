/*
 * Derives per-end-section positions and heights, in metres along each member from the joint axis,
 * from the box dimensions. DimsAt pulls each section's four dimensions out of DimBox.Dim through
 * the end-section index tables, and every fill function loops it over all 20 sections. The default
 * check-position functions choose among these fills by DesignCond.RigidZone and
 * DesignCond.BodyStandard. HaunchEffectiveHeight reads the stored bending positions in
 * cndC.BendPos instead of computing them.
 */
#include "model/SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

constexpr double kHaunchMin = 0.0001;  // a haunch leg below this counts as no haunch
// End sections 16 to 19 sit on the middle walls, whose haunches are counted on both faces, so the
// depth is doubled and the share is 4 instead of 2.
constexpr int kFirstMiddleWallSection = 16;

struct EndDims {
  double t, T, a, b;
};

// No range check here: callers pass s in 0..kEndSections-1 or test it with ValidSection first.
EndDims DimsAt(int s) {
  const double* d = DimBox.Dim;
  return {d[EndThicknessIndex[s]], d[EndCrossThicknessIndex[s]], d[EndHaunchAlongIndex[s]],
          d[EndHaunchAcrossIndex[s]]};
}

bool ValidSection(int s) { return s >= 0 && s < kEndSections; }

double RigidZoneLength(int s) {
  const EndDims e = DimsAt(s);
  if (e.t * e.T < kHaunchMin) return 0.0;
  // With no haunch the zone ends a quarter of the member thickness inside the face, floored at
  // 0.01; T = 0.8 and t = 0.6 give 0.4 - 0.15 = 0.25.
  if (e.b < kHaunchMin) return std::max(0.01, e.T / 2.0 - e.t / 4.0);
  // atan2 gives 90 degrees for a vertical haunch (a = 0) without dividing by zero.
  const double theta = std::atan2(e.b, e.a) * 180.0 / std::numbers::pi;
  if (theta > 59.9999) return std::max(0.01, e.T / 2.0 + e.a - e.t / 4.0);
  const bool middleWall = s >= kFirstMiddleWallSection;
  const double haunchDepth = middleWall ? 2.0 * e.b : e.b;
  // A haunch shallower than half the thickness is ignored and the zone stops at the face, with no
  // 0.01 floor; t = 0.6 and b = 0.2 give 0.8 < 0.9, so T / 2.
  if (e.t + haunchDepth < 1.5 * e.t) return e.T / 2.0;
  const double share = middleWall ? 4.0 : 2.0;
  // Example for an outer member: T = 0.8, a = b = 0.3 (45 degrees), t = 0.6 give 0.4 + 0.3 - 1 x
  // 0.6 / 2 = 0.4.
  return std::max(0.01, e.T / 2.0 + e.a - (e.a / e.b) * e.t / share);
}

}  // namespace

// Only the along leg a is tested; a haunch with a = 0 and b > 0 counts as none here.
int HasHaunchAt(int s) {
  if (!ValidSection(s)) return 0;
  return DimsAt(s).a > kHaunchMin ? 1 : 0;
}

int FacePositions(double out[20]) {
  for (int s = 0; s < kEndSections; ++s) out[s] = DimsAt(s).T / 2.0;
  return 1;
}

int HaunchEndPositions(double out[20]) {
  for (int s = 0; s < kEndSections; ++s) {
    const EndDims e = DimsAt(s);
    out[s] = e.T / 2.0 + e.a;
  }
  return 20;
}

void HalfHeightPositions(double out[20]) {
  for (int s = 0; s < kEndSections; ++s) {
    const EndDims e = DimsAt(s);
    out[s] = (e.T + e.t + e.b) / 2.0;
  }
}

int EndEffectiveDepths(double out[20]) {
  for (int s = 0; s < kEndSections; ++s)
    out[s] = DimsAt(s).t - RebarArrange.CoverEnd[0][s] * 0.001;
  return 20;
}

void EndEffectiveDepths2(double out[20]) {
  for (int s = 0; s < kEndSections; ++s)
    out[s] = DimsAt(s).t - RebarArrange.CoverEnd[1][s] * 0.001;
}

void TwoDPositions(double out[20]) {
  EndEffectiveDepths(out);
  for (int s = 0; s < kEndSections; ++s) out[s] *= 2.0;
}

int DefaultRigidZoneLengths(double out[20]) {
  for (int s = 0; s < kEndSections; ++s) out[s] = RigidZoneLength(s);
  return 1;
}

int DefaultBendCheckPositions(double out[20]) {
  if (DesignCond.RigidZone != 0 || DesignCond.BodyStandard == StandardNexco)
    return HaunchEndPositions(out);
  return FacePositions(out);
}

void DefaultShearCheckPositions(double out[20]) {
  if (DesignCond.RigidZone != 0) {
    DefaultRigidZoneLengths(out);
    for (int s = 0; s < kEndSections; ++s) out[s] += 0.001;
  } else if (DesignCond.BodyStandard == StandardNexco || DesignCond.BodyStandard == StandardH21) {
    HalfHeightPositions(out);
  } else {
    TwoDPositions(out);
  }
}

double HaunchEffectiveHeight(int s, double scale, double* second) {
  if (second) *second = 0.0;
  if (!ValidSection(s)) return 0.0;
  const EndDims e = DimsAt(s);
  const double p = cndC.BendPos[s];
  const double face = e.T / 2.0;
  const double end = e.T / 2.0 + e.a;
  // Haunch depth counted at the check position: all of it at or inside the face, none
  // beyond the haunch end, the remaining depth in between.
  double depth;
  // The 0.00001 margin makes a position exactly at the face or at the haunch end fall into the
  // outer branches rather than the taper.
  if (p < face + 0.00001) {
    depth = e.b;
  } else if (p > end - 0.00001) {
    depth = 0.0;
  } else {
    // Linear taper from b at the face to 0 at the haunch end; a = b = 0.3, T = 0.8, p = 0.5 give
    // end 0.7 and depth 1 x 0.2 = 0.2.
    depth = SafeDivide(e.b, e.a) * (end - p);
  }
  if (s >= kFirstMiddleWallSection) {
    if (second) *second = depth / 3.0 * scale;
    // Each face contributes depth / 3; t = 0.6, depth 0.3 and scale 100 give (0.6 + 0.2) x 100 =
    // 80, with *second = 10.
    return (e.t + 2.0 * depth / 3.0) * scale;
  }
  return (e.t + depth / 3.0) * scale;
}

}  // namespace vek
