// Preparation of a calculation run: clearing the result and work arrays, the corner nodes of
// the frame and the section-force points of every member group (MemberPoints of
// model/ForceTable.h; slab positions from the left wall axis, wall positions upward from the
// bottom-slab axis, m).
#pragma once

namespace vek {

// Result of SetCornerNodes and BuildMemberPoints when a group would hold more than 109
// points; that group is left with no points.
constexpr int MemberPointsOverflow = 917;

// Clears the arrays a run of mode calcMode fills: mode 5 (longitudinal analysis) clears
// nothing of the box; every other mode clears FrameModel, WallAxisX and AxisHeight of
// BoxGeometry, the load tables, MemberPoints and the section-force tables (ImportForce
// excepted), and the check sections (not CheckBarSetA/B); then refills SpringPointX from
// SupportSpring (PileX minus half the left wall thickness, PileCount bounded to 14).
void ClearCalcData(int calcMode);

// Sets FrameModel.CornerNode (top-left, top-right, bottom-left, bottom-right), fills the
// working section tables and builds MemberPoints.  Returns 0, FrameModelInvalid (a corner
// node not found) or MemberPointsOverflow.
int SetCornerNodes();

// Fills MemberPoints for the groups of the current cell count: 21 points per span, the
// rigid-zone ends, the shear check positions, the spring points of the bottom slab (each
// twice), two points 0.0001 either side of each concentrated arbitrary moment, sorted; with
// rigid zones no point lies strictly inside a rigid zone (spring points excepted).  Returns 0
// or MemberPointsOverflow (the first group that overflowed and every later one that did are
// left empty).
int BuildMemberPoints();

// 1 when a + 1e-10 <= x <= b - 1e-10, else 0.
int InsideOpenRange(double a, double b, double x);

}  // namespace vek
