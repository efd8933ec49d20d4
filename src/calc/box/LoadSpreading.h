// Loads on whole member groups turned into member fixed-end forces and node loads of one
// frame load case, and loads given from the outer faces of the box turned into loads on the
// member axes.
//
// A group's positions run from its first node: slabs from the left wall axis to the right,
// walls upward from the bottom-slab axis (m).  Forces on slabs are vertical and positive
// downward (a node force P is added as Fy = -P); on walls horizontal and positive toward +x
// (Fx = +P).  Node moments M1, M2 are added as given (counter-clockwise positive, as the node
// loads of LoadTables.h).  A point moment Mc acts as the clockwise-positive moment of
// MomentLoadFixedEnd (MemberLoads.h); at a node it is added as the node moment -Mc.
#pragma once

namespace vek {

// Result of the spreading routines when the group does not exist in the current frame or a
// point load lies beyond the group's end; the loads that could be placed are added.
constexpr int LoadOutsideFrame = 12;

// `LoadRecord`: one load on one member group.
struct LoadRecord {
  double a;      // start of the loaded stretch along the group, m
  double L;      // length of the stretch; 0 for a point load
  double w1;     // intensity at the start (the force of a point load)
  double w2;     // intensity at the end
  double P1;     // node force at the group's first end (slab: left, wall: top)
  double P2;     // node force at the other end (slab: right, wall: bottom)
  double M1;     // node moment at the first end
  double M2;     // node moment at the other end
  double Mc;     // point moment at a (instead of w1 when non-zero and L = 0)
};
static_assert(sizeof(LoadRecord) == 9 * sizeof(double));

// Adds a load on group g to frame load case loadCase (-1: the scratch case).  Intensities of
// opposite signs are split at the zero crossing; a load with end moments applies only its end
// actions; a point load on a joint becomes a node force there.  Returns 0, LoadOutsideFrame or
// the first non-zero result of the fixed-end routines and the load tables.
int SpreadGroupLoad(int loadCase, int group, double w1, double w2, double a, double L, double P1,
                    double P2, double M1, double M2, double Mc);

// Adds the end actions of a group load: slabs P1, M1 at node i of member first and P2, M2 at
// node j of member last; walls P1, M1 at node j of member last (top) and P2, M2 at node i of
// member first (bottom).  Returns 0 or the load-table result.
int AddGroupEndLoads(int group, int loadCase, int first, int last, double P1, double P2, double M1,
                     double M2);

// SpreadGroupLoad with w1, w2, P1, P2 of the record times factor.
int SpreadLoadRecord(int loadCase, int group, const LoadRecord& record, double factor);

void SetLoadRecord(LoadRecord& record, double a, double L, double w1, double w2, double P1,
                   double P2, double M1, double M2, double Mc);

// Builds a record from a load given from the outer face at the start of group code (0..5, or
// 20..25 for a moment on that group; walls measured downward from the box top): start a,
// length b, intensities c and d times factor.  nodeKind 1: only the end moment of
// EndMomentOfCode.  momentKind 1: a point moment w1 at a.  Otherwise the part between the
// axes becomes the distributed (or point) part measured from the first axis, and the parts
// between a face and an axis become P1, P2 when optD.OffAxisAsNodal is 1, else are dropped.
void ClipLoadToAxes(LoadRecord& record, double a, double b, double c, double d, int code,
                    double factor, int nodeKind, int momentKind);

// Distances from the outer faces to the axes at the two ends of the outer length: slabs half
// the left and right wall thickness, walls half the top and bottom slab thickness; 0, 0 for
// other codes.
void GroupOverhangs(int code, double& start, double& end);
// TotalHeight for codes 2..5, TotalWidth otherwise.
double GroupOuterLength(int code);
// first = second = 0; codes 11 and 13 set first = value, 12 and 14 second = value.
void EndMomentOfCode(int code, double& first, double& second, double value);

}  // namespace vek
