// The working geometry of the box derived from the stored dimensions, and the small tables
// that translate between frame members, member groups, cells, check sections and point
// indexes for one, two or three cells.
//
// Lengths in m.  Depths below ground are measured from the ground surface; the outer water
// level WaterOutHeight upward from the box bottom.  Slab positions run from the left wall
// axis, wall positions upward from the bottom-slab axis (the coordinates of the frame model,
// FrameModel.h).  End sections s = 0..19 and mid-span sections i = 0..9 as in
// model/SectionVocabulary.h; member groups 0 top slab, 1 bottom slab, 2 left wall, 3 right
// wall, 4 first and 5 second middle wall.
#pragma once

namespace vek {

struct BoxGeometryRecord {
  double TopSlabThickness, BottomSlabThickness;  // Dim[0], Dim[2]
  double LeftWallThickness, RightWallThickness;  // Dim[6], Dim[7]
  double MidWall1Thickness, MidWall2Thickness;   // Dim[8], Dim[9]
  double InnerWidth[3];                          // Dim[3..5]
  double InnerHeight;                            // Dim[1]
  double TotalWidth;      // inner widths of the cells + thicknesses of the cells + 1 walls
  double TotalHeight;     // Dim[0] + Dim[1] + Dim[2]
  double AxisSpanTotal;   // sum of the axis spans of the cells
  double FrameHeight;     // AxisSpan[3], the axis height of the frame
  double AxisHeight;      // (top + bottom thickness) / 2 + inner height
  double WallAxisX[4];    // x of the left wall (0), right wall, first and second middle wall
  // Haunches: 0 upper side-wall, 1 lower side-wall, 2 upper middle-wall, 3 lower middle-wall.
  double HaunchHeight[4];  // Dim[10], [12], [14], [16]
  double HaunchWidth[4];   // Dim[11], [13], [15], [17]
  // Per side (0 left, 1 right) depths below ground: D0 box top, D1 top-slab axis, D2 bottom-
  // slab axis, D3 box bottom, D4 split depth (outer water level when it lies between the slab
  // axes, else midway between them), D5 approach-slab bottom, D6 silo top.
  double SideDepth[2][7];
  double YoungModulus;    // Ec of AllowStress, as it stands when derived
  double ModularRatio;    // N of AllowStress
  double ScaledSigSa, ScaledSigCa, ScaledSigCaHaunch, ScaledSigCaNoHaunch;  // x MaterialScale
  double MaterialScale;   // 100 in SI units, 1 in conventional units
};

extern BoxGeometryRecord BoxGeometry;

// Fills BoxGeometry from DimBox, DesignCond, EarthPressure, WaterLevel, ApproachSlab,
// SiloPressure and AllowStress.  Cell counts outside 1..3 are taken as the nearest.
void DeriveBoxGeometry();

// Length of frame member m (distance of its nodes); 0 for m outside the frame.
double MemberLength(int m);
// Member group of frame member m by the member tables (rigid zones: m / 3 first); -1 for m
// outside the frame.
int MemberGroupOfMember(int m);
// 1 for the wall groups 2..5, else 0.
int IsWallGroup(int g);
// Unit load of frame load case c: c up to 15, c - 16 for 16 and 17, c - 12 for 18 and above.
int FrameCaseUnitLoad(int c);
// Slab group g and cell k (1..3): the axis-span sums before and up to cell k; wall group: 0 and
// FrameHeight.  Returns 1, or 0 (start, end untouched) for a group or cell outside range.
int CellSpanRange(int g, int k, double& start, double& end);
// End sections of group g in order along the group (up to 6 into ids); returns 2, 4, 6 or 0
// when the group does not exist for the cell count.
int GetGroupSections(int g, int ids[6]);
// src holds 20 distances, one per end section, each measured from that section's member end;
// dst receives the positions of group g's sections measured from the group's origin, in the
// order of GetGroupSections.  Returns their count (dst untouched when 0).
int CheckPositionsFromOrigin(double dst[6], const double src[20], int g);
// First and last index among MemberPoints of the points of mid-span section i (0..9).
// Returns 1, or 0 (both untouched) for another i or when a joint point is missing.
int SpanPointRange(int i, int& first, int& last);
// Point index of end section s (0..19) among its group's MemberPoints; 0 for another s or a
// missing joint point.
int EndSectionPointIndex(int s);
// 1 for the end sections right of a middle wall (3, 5, 13, 15), else 0.
int IsRightOfInnerWall(int s);
// Cell (0-based) whose span end section s bounds; 3 for wall sections.
int CellOfEndSection(int s);
// 1 when x lies within 1e-10 of one of the 2 x cells values of BottomRigidEndX.
int IsBottomRigidEnd(double x);
// 1 when a nine-double load record holds a value beyond 1e-10 in magnitude at position 2, 3
// or 8.
int LoadRecordIsActive(const double record[9]);
// sum = a + b; x = (a xa + b xb) / sum, or 0 when |sum| <= 0.0001.
void WeightedCentroid(double a, double b, double xa, double xb, double& sum, double& x);
// 1 for the load-kind codes 2 and 30..199, else 0.
int IsLoadKindInSet(int code);

}  // namespace vek
