// Section forces of the box frame at the member points, and the data taken over from the
// sibling program's import.
//
// Member groups, always in this order: 0 top slab, 1 bottom slab, 2 left wall, 3 right wall,
// 4 first middle wall (two and three cells), 5 second middle wall (three cells); the number of
// groups in use is the number of cells plus 3.  Positions along a slab run in metres to the
// right from the left wall axis, along a wall upward from the bottom-slab axis.  Point i of
// group g of every ForceTable lies at MemberPoints[g].Position[i].
//
// Units: moments kN·m (SI) or tf·m (conventional), shear and axial forces kN or tf, per metre
// of culvert length, in the sign conventions of the section-force reader (moment and shear
// signs per group, axial force as read from the frame solver).
//
// Case codes: 0 in a unit-load table; the load-case index c (0..24) in a load-case table;
// e * 100 + c in an envelope, with e the horizontal earth-pressure case (0 or 1).  Readers
// show them as c + 1 and e + 1.
//
// Every table is a plain record with no pointers: it is cleared by zero-filling it and
// copied whole.
#pragma once

namespace vek {

// Member groups of the box frame.
enum MemberGroup {
  GroupTopSlab = 0,
  GroupBottomSlab = 1,
  GroupLeftWall = 2,
  GroupRightWall = 3,
  GroupMiddleWall1 = 4,
  GroupMiddleWall2 = 5,
};

constexpr int kMemberGroupCount = 6;     // groups of every table
constexpr int kMemberPointMax = 109;     // points per group
constexpr int kSpringMemberMax = 14;     // support-spring members
constexpr int kEarthCaseMax = 2;         // horizontal earth-pressure cases
constexpr int kUnitLoadCount = 16;       // unit loads 0..15
constexpr int kLoadCaseMax = 25;         // load cases 0..24
constexpr int kImportTableCount = 3;     // imported sets "断面1-1", "断面11-11", "柱頭せん断力"

// Point positions of one member group, ascending; a position listed twice in a row marks a
// joint inside the group (the first copy carries the values at the end of the member before
// it, the second those at the start of the member after it).
struct MemberPointsRecord {
  int Count;                            // 0..kMemberPointMax
  double Position[kMemberPointMax];      // m
};

// Section forces of the whole box for one load, case or envelope.
struct ForceTable {
  int CaseCode[kMemberGroupCount][kMemberPointMax];
  double Moment[kMemberGroupCount][kMemberPointMax];
  double Shear[kMemberGroupCount][kMemberPointMax];
  double Axial[kMemberGroupCount][kMemberPointMax];
  double SpringForceA[kSpringMemberMax];  // horizontal force of spring k on its structure node
  double SpringForceB[kSpringMemberMax];  // vertical force of spring k on its structure node
};

// Per group the index at which AppendPointForces stores the next point.
struct PointCursorRecord {
  int Next[kMemberGroupCount];
};

// Forces read from the sibling program's import (sizes and order fixed by its export).
// In each value table the first index is t * 3 + s: s = 0..2 the imported set, t = 0 or 1
// one of the two value tables filled from one import section.
struct ImportFrameRecord {
  double ImportMForceS[6][3][2][6];
  double ImportSForce[6][3][2][6];
  double ImportMForce[6][3][2][6];
  // Per imported set and member group 0..3 the positions of the imported points (m).
  double ImportPointPos[kImportTableCount][4][kMemberPointMax];
};

// Skew loads of the import, 277 doubles in the order of the import section.  The box
// figures draw parts A to C; the load-case combination uses PartD[3] as the imported skew
// value.
struct SkewLoadRecord {
  double PartA[4][4];
  double Single;
  double PartB[6][4][10];
  double PartC[4][4];
  double PartD[4];
};

extern MemberPointsRecord MemberPoints[kMemberGroupCount];
extern PointCursorRecord PointCursor;

extern ForceTable UnitLoadForce[kEarthCaseMax][kUnitLoadCount];
extern ForceTable CaseForce[kEarthCaseMax][kLoadCaseMax];
extern ForceTable EnvMomentMax;
extern ForceTable EnvMomentMin;
extern ForceTable EnvShearMax;
extern ForceTable EnvAxialMaxA;
extern ForceTable EnvAxialMaxB;
extern ForceTable ImportForce[kImportTableCount];
extern ForceTable ImportForceAtPoints[kImportTableCount];

// Input kept across new documents: only the import and the project reader write these.
extern ImportFrameRecord ImportFrame;
extern SkewLoadRecord SkewLoad;

// Zero-fills one table.
void ClearForceTable(ForceTable& table);

// Zero-fills one imported section-force table; a reset calls it for each ImportForce table.
void ClearImportForce(ForceTable& table);

// Sets the cursor of every group to 0; called before each solver case is stored.
void ResetPointCursor();

// Stores moment, shear and axial at the cursor's point of the group and advances the cursor
// by one; the case code is left as it is.  Returns 1 when stored, 0 (nothing stored, cursor
// unchanged) when the group is outside 0..5 or the group already holds kMemberPointMax points.
int AppendPointForces(ForceTable& table, int group, double moment, double shear, double axial);

// Stores the two forces of support-spring member k (0..13).  Returns 1 when stored, 0 when k
// lies outside the table.
int SetSpringForces(ForceTable& table, int k, double forceA, double forceB);

// Sets the point's case code to code and adds the three forces to the point's values.
// Returns 1 when done, 0 when group or point lies outside the table.
int AddPointForces(ForceTable& table, int group, int point, double moment, double shear,
                   double axial, int code);

// Overwrites the point's case code and its three forces.  Returns 1 when done, 0 when group or
// point lies outside the table.
int SetPointForces(ForceTable& table, int group, int point, double moment, double shear,
                   double axial, int code);

// Zero-fills MemberPoints, PointCursor and every result table (all but ImportForce), as the
// calculation does before every run.
void ClearForceResults();

}  // namespace vek
