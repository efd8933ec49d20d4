/*
 * Defines the global force tables declared in the header and the helpers that fill them. For
 * solver results, ResetPointCursor runs first and AppendPointForces then stores each group's
 * points in order, so a point's index follows the order of the appends. Case and envelope tables
 * are written by index with SetPointForces, or summed with AddPointForces. ClearForceResults
 * zero-fills everything the calculation produces and leaves ImportForce, ImportFrame and SkewLoad
 * as they are.
 */
#include "model/ForceTable.h"

#include <cstring>
#include <type_traits>

namespace vek {

// The memset clears and whole-table copies depend on these traits. The size test holds
// SkewLoadRecord to 4x4 + 1 + 6x4x10 + 4x4 + 4 = 277 doubles with no padding.
static_assert(std::is_trivially_copyable_v<ForceTable> && std::is_standard_layout_v<ForceTable>);
static_assert(std::is_trivially_copyable_v<MemberPointsRecord>);
static_assert(sizeof(SkewLoadRecord) == 277 * sizeof(double));

MemberPointsRecord MemberPoints[kMemberGroupCount];
PointCursorRecord PointCursor;

ForceTable UnitLoadForce[kEarthCaseMax][kUnitLoadCount];
ForceTable CaseForce[kEarthCaseMax][kLoadCaseMax];
ForceTable EnvMomentMax;
ForceTable EnvMomentMin;
ForceTable EnvShearMax;
ForceTable EnvAxialMaxA;
ForceTable EnvAxialMaxB;
ForceTable ImportForce[kImportTableCount];
ForceTable ImportForceAtPoints[kImportTableCount];

ImportFrameRecord ImportFrame;
SkewLoadRecord SkewLoad;

namespace {

// Bounds test shared by the indexed setters: a group outside 0..5, or a point index of 109 or
// more, is out.
bool PointInTable(int group, int point) {
  return group >= 0 && group < kMemberGroupCount && point >= 0 && point < kMemberPointMax;
}

}  // namespace

void ClearForceTable(ForceTable& table) { std::memset(&table, 0, sizeof table); }

void ClearImportForce(ForceTable& table) { ClearForceTable(table); }

void ResetPointCursor() { std::memset(&PointCursor, 0, sizeof PointCursor); }

// The cursor is tested before any write, so a full group (cursor at 109) returns 0 and changes
// nothing. CaseCode is never written here, so after a clear it stays 0.
int AppendPointForces(ForceTable& table, int group, double moment, double shear, double axial) {
  if (group < 0 || group >= kMemberGroupCount) return 0;
  // The cursor is taken by reference so the increment below advances it. There is one cursor per
  // group, shared by all tables, not one per table.
  int& next = PointCursor.Next[group];
  if (!PointInTable(group, next)) return 0;
  table.Moment[group][next] = moment;
  table.Shear[group][next] = shear;
  table.Axial[group][next] = axial;
  ++next;
  return 1;
}

int SetSpringForces(ForceTable& table, int k, double forceA, double forceB) {
  if (k < 0 || k >= kSpringMemberMax) return 0;
  table.SpringForceA[k] = forceA;
  table.SpringForceB[k] = forceB;
  return 1;
}

// Repeated calls on one point add up the forces: moments 2.0 then 3.0 give 5.0. The code keeps
// only the last call's value.
int AddPointForces(ForceTable& table, int group, int point, double moment, double shear,
                   double axial, int code) {
  if (!PointInTable(group, point)) return 0;
  table.CaseCode[group][point] = code;
  table.Moment[group][point] += moment;
  table.Shear[group][point] += shear;
  table.Axial[group][point] += axial;
  return 1;
}

int SetPointForces(ForceTable& table, int group, int point, double moment, double shear,
                   double axial, int code) {
  if (!PointInTable(group, point)) return 0;
  table.CaseCode[group][point] = code;
  table.Moment[group][point] = moment;
  table.Shear[group][point] = shear;
  table.Axial[group][point] = axial;
  return 1;
}

// Resetting the cursor here means the next run's appends start again at index 0 in every group.
void ClearForceResults() {
  std::memset(MemberPoints, 0, sizeof MemberPoints);
  ResetPointCursor();
  std::memset(UnitLoadForce, 0, sizeof UnitLoadForce);
  std::memset(CaseForce, 0, sizeof CaseForce);
  ClearForceTable(EnvMomentMax);
  ClearForceTable(EnvMomentMin);
  ClearForceTable(EnvShearMax);
  ClearForceTable(EnvAxialMaxA);
  ClearForceTable(EnvAxialMaxB);
  std::memset(ImportForceAtPoints, 0, sizeof ImportForceAtPoints);
}

}  // namespace vek
