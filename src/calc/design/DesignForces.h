// Design section forces of the box check records, read from the section-force envelopes of
// the frame analysis: moment, axial force and shear at the bending check position of each
// member-end section (both faces), at the governing point of each mid-span section (both
// faces) and at the four corner diagonals when the check-position type asks for them.
//
// Faces: CheckCornerOut / CheckSpanOut hold tension on the outer face (negative moments, read
// from EnvMomentMin), CheckCornerIn / CheckSpanIn tension on the inner face (positive
// moments, EnvMomentMax).  A record is written only when the moment found has the sign of its
// face.  The axial pair (AxialCaseForce, AxialCaseNumber) of the maximum-rebar check comes from
// the load combinations themselves (CaseForce): of those that put the face in tension at the
// record's check position, the largest axial compression as it acts.
//
// Units: moments kN*m or tf*m, forces kN or tf (as in the envelopes); check positions m.
// Design cases are stored 1-based: envelope code + 1 (earth case * 100 + case + 1).
#pragma once

#include "calc/design/CheckSupport.h"
#include "model/ForceTable.h"
#include "model/RebarArrange.h"

namespace vek {

// Fills the design forces of every existing check record from the envelopes.  Needs
// MemberPoints, the envelopes and the combined forces CaseForce of the frame analysis; builds
// CheckPointMap itself.  The axial pair of the maximum-rebar check (AxialCaseForce,
// AxialCaseNumber): among the combinations and earth-pressure cases whose own moment puts the
// face in tension at the record's check position (the mid-span point the envelope chose), the
// one whose axial force times its allowable increase factor is the largest (compression
// positive); the pair holds that combination's stored force, divided by the factor as every
// stored force is, and its case number.  A record that no combination puts in tension there
// takes its design case's force.
void ComputeDesignSectionForces();

// The moment pass of ComputeDesignSectionForces on the forces of one load combination
// (CaseForce) into the records of rs, all stored with the case code `code` (earth case * 100
// + combination index; stored + 1).  A span whose own turning value has the wrong sign takes
// the point of the envelope's turning value (EnvMomentMin outer, EnvMomentMax inner) and the
// case's forces there.  No axial pass.
void CaseMomentPass(const ForceTable& caseTable, int code, const CheckRecordSet& rs);

// The 20 bending check positions (m from the joint axis) of the check-position type:
// 0 the member faces, 1 the haunch ends, 2 the positions entered in cndC.
void BendCheckPositions(double out[kEndSections]);

// Stores M, S, N and caseIndex + 1; N is stored as 0 when the axial force is not considered
// (cndC.AxialMode 1, or 2 with the member's switch 0).
void SetDesignForces(CheckSection& record, double M, double S, double N, int caseIndex, int member);
// Stores N (same axial rule) and caseIndex + 1 in the axial pair of the record.
void SetAxialCaseForce(CheckSection& record, double N, int caseIndex, int member);

// Smallest turning value of values[first..last] at the member-point positions x, at least three
// points from either end; 9.9e100 and index untouched when none.  A turning point is a point,
// or a stretch of points whose values differ by less than 1e-6 (a plateau), where the slopes on
// either side differ in sign; of a plateau the highest point on a crest, the lowest in a trough.
// A point at the position of the point before it and within 1e-6 of its value (the second copy
// of a joint) is left out.
double FindLocalMinimum(const double* x, const double* values, int first, int last, int& index);
// Largest turning value (no distance condition from the ends); -9.9e100 when none.
double FindLocalMaximum(const double* x, const double* values, int first, int last, int& index);

// Geometry of corner diagonal 0..3 (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right)
// in cm: diagonal length, section height, effective depth, outer cover (layer 1 and layer 2)
// and inner cover.  Returns 0, or -1 (nothing written) for a corner outside 0..3.
int CornerSectionGeometry(int corner, double& length, double& height, double& depth,
                          double& outerCover, double& outerCover2, double& innerCover);
// The same with the diagonal's layer-1 bar diameter given (0: no bend-radius condition);
// CornerSectionGeometry takes it from CheckExtra[corner].
int CornerSectionGeometryWithBar(int corner, int barDiameter, double& length, double& height,
                                 double& depth, double& outerCover, double& outerCover2,
                                 double& innerCover);

}  // namespace vek
