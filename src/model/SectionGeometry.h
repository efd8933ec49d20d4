// Geometry of the 20 member-end sections read from the box dimensions (DimBox.Dim) through
// the constant end-section tables (model/SectionVocabulary.h).  For end section s:
//   t = the member's own thickness, T = the thickness of the member it meets,
//   a = the haunch leg along the member, b = the haunch leg across it (the haunch depth).
// Positions are distances in m from the joint axis along the member.  Every fill function
// writes all 20 entries, whether the section exists for the cell count or not.
#pragma once

namespace vek {

// 1 when end section s has a haunch (a > 0.0001), else 0; 0 for s outside 0..19.
int HasHaunchAt(int s);

// out[s] = T / 2, the member face.  Returns 1.
int FacePositions(double out[20]);
// out[s] = T / 2 + a, the end of the haunch.  Returns 20.
int HaunchEndPositions(double out[20]);
// out[s] = (T + t + b) / 2, the h/2 position: the face plus half the member height there.
void HalfHeightPositions(double out[20]);
// out[s] = t - layer-1 cover of the outer face at s (m), the effective depth with the outer
// face in tension.  Returns 20.
int EndEffectiveDepths(double out[20]);
// out[s] = t - layer-1 cover of the inner face at s (m).
void EndEffectiveDepths2(double out[20]);
// out[s] = 2 x (t - layer-1 cover of the outer face at s), the 2d position.
void TwoDPositions(double out[20]);
// Default rigid-zone lengths (m) from the member thicknesses and the haunch slope; a haunch
// steeper than 59.9999 degrees extends the zone to the haunch end.  Returns 1.
int DefaultRigidZoneLengths(double out[20]);
// HaunchEndPositions when rigid zones are on or the body standard is NEXCO, else
// FacePositions; returns the result of the one called.
int DefaultBendCheckPositions(double out[20]);

// Default shear check positions: with rigid zones the rigid-zone lengths + 0.001 (just
// outside the zone); else NEXCO and H21 the h/2 positions; else the 2d positions.
void DefaultShearCheckPositions(double out[20]);

// Member height at the bending check position cndC.BendPos[s] with the haunch counted at one
// third of its depth there, times scale (100 for cm, 1000 for mm).  Middle-wall sections
// (s >= 16) have haunches on both faces: *second (when given) receives the part on the second
// face, else 0.  0 for s outside 0..19.
double HaunchEffectiveHeight(int s, double scale, double* second = nullptr);

}  // namespace vek
