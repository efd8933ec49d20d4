// The transverse frame model of the box: a plane frame of member axes, one metre of culvert
// long, built from the design input and written as the model part of "frame.in".
//
// Coordinates (m): the origin is where the left wall axis meets the bottom-slab axis, x runs
// to the right, y upward; the top-slab axis lies at y = AxisSpan[3].  Node and member numbers
// count from 0 here and from 1 in the solver file.  Section properties per metre: area t,
// second moment t^3 / 12 of the member thickness t.
//
// Numbering without rigid zones: the top row of nodes left to right, then the bottom row.
// With rigid zones: the top row (corners, wall heads and rigid-zone ends, 3 x cells + 1
// nodes), two nodes per wall (upper and lower rigid-zone end; left wall, middle walls left to
// right, right wall), then the bottom row like the top row.  Members: walls run from their
// foot (i) to their head (j), slabs from left (i) to right (j); with rigid zones each wall and
// each slab stretch between two walls is three members: rigid, flexible, rigid.  Under
// support springs every spring point between bottom-row nodes adds a bottom-row node (the row
// stays sorted by x) and a bottom-slab member; the spring anchors and spring members exist
// only in the solver file.
//
// Member groups (MemberGroup of model/ForceTable.h): 0 top slab, 1 bottom slab, 2 left wall,
// 3 right wall, 4 first and 5 second middle wall.
#pragma once

#include <cstdio>

#include "calc/box/LoadTables.h"
#include "model/SupportRecords.h"

namespace vek {

constexpr int FrameNodeMax = FrameNodeCapacity;      // 42
constexpr int FrameMemberMax = FrameMemberCapacity;  // 44

// Results of the model builders: the solver's codes for the same faults.
constexpr int FrameModelOk = 0;
constexpr int FrameModelZeroLength = 911;  // a member shorter than 0.0001 or running backward
constexpr int FrameModelInvalid = 914;     // cell count, capacity, a node not found, a spring
                                           // point outside the frame

struct FrameModelRecord {
  int CornerNode[4];  // top-left, top-right, bottom-left, bottom-right (set by SetCornerNodes)
  double MemberInertia[FrameMemberMax];  // m^4 per m
  double MemberArea[FrameMemberMax];     // m^2 per m
  int MemberType[FrameMemberMax];        // 0 frame member, 4 on elastic foundation
  int MemberEndNode[FrameMemberMax];     // node j
  int MemberStartNode[FrameMemberMax];   // node i
  double SupportDirection[FrameNodeMax]; // roller: 0.0 holds y, 1.0 holds x
  int SupportCode[FrameNodeMax];         // 0 free, 2 PIN, 3 ROL
  double NodeY[FrameNodeMax];
  double NodeX[FrameNodeMax];
  int MemberCount;
  int NodeCount;
};

extern FrameModelRecord FrameModel;
// x of the bottom-slab rigid-zone ends, left to right, two per cell (rigid zones only).
extern double BottomRigidEndX[6];
// x of each support-spring point (its distance from the outer left face minus half the left
// wall thickness); filled by ClearCalcData, and set by BuildFrameModel to the x of the node
// the spring stands on (a point closer than a millimetre to another node of the bottom row
// stands on that node).
extern double SpringPointX[kMaxPiles];

// Builds FrameModel (all but CornerNode) and BottomRigidEndX from DesignCond, DimBox,
// SupportSpring and FrameEdit; expects FrameModel cleared.  Under support springs every
// spring point adds a bottom-row node unless a node of the row (a wall foot, a rigid-zone end,
// an earlier spring point) lies closer than a millimetre: then the spring stands on that node
// and SpringPointX takes its x, so no member shorter than the millimetre that "frame.in"
// carries is ever made.
// Supports on the bottom-left and bottom-right node, the chosen one by FrameEdit.HorzRestraint:
// direct foundation a pin and a vertical roller; ground springs a horizontal roller on the
// chosen node; support springs a vertical roller under every spring of no vertical constant
// and, when no spring has a horizontal constant, a horizontal roller on the chosen node (a pin
// when a spring of no vertical constant already holds it).
// Returns FrameModelOk, FrameModelInvalid (cell count outside 1..3, more than 42 nodes or 44
// members, a spring point outside 0..right wall axis, a wall foot not found) or
// FrameModelZeroLength (a member shorter than 0.0001 or running against its direction, as
// rigid zones that meet or cross, r0 + r1 >= span, produce).  After a failure the record is
// left cleared (NodeCount = MemberCount = 0).
int BuildFrameModel();

// Writes the model part of "frame.in" to f: header, frame nodes, spring anchors, frame
// members, spring members; E is AllowStress.Ec as prepared for the run.  Returns 0, or
// FrameModelInvalid (nothing written) when the model is empty or a spring point has no frame
// node.
int WriteFrameModel(std::FILE* f);

// The number of cells, DesignCond.CellCount taken as the nearest of 1..3.
int FrameCellCount();
// 1 when the frame has rigid zones (DesignCond.RigidZone is 1).
int FrameHasRigidZones();

// First member and member count of group g in the current frame; the bottom slab runs to the
// last member.  Returns 1, or 0 (first = count = 0) when the group does not exist.
int GetGroupMembers(int group, int& first, int& count);

// The lowest-numbered node within 0.0001 of (x, y) in both x and y; -1 when there is none.
int FindFrameNode(double x, double y);

// Bottom-left corner node: cells + 1, or 5 x cells + 3 with rigid zones.
int BottomLeftNode();
// Last node of the bottom row: NodeCount - 1.
int BottomRightNode();

// 1 when member m of the current frame lies in a rigid zone, else 0 (always 0 without rigid
// zones or for m outside the frame).
int IsRigidZoneMember(int m);

// Foundation modulus (ground spring constant per unit length) of member m: that of the cell
// of the bottom slab it belongs to for a member on an elastic foundation (type 4), else 0.
double FoundationModulusOfMember(int m);
// ks / (E I) of member m with E = AllowStress.Ec; 0 for a member not on a foundation (or of
// no bending stiffness).  The fixed-end forces of loads on the member depend on it.
double FoundationLambdaOfMember(int m);

inline double SectionArea(double t) { return t; }
inline double SectionInertia(double t) { return t * t * t / 12.0; }

}  // namespace vek
