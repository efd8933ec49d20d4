// The load tables of the frame load cases: node loads and member fixed-end forces, into which
// every load generator adds its share.
//
// Units: forces kN (tf in conventional units), moments kN m (tf m); the tables convert
// nothing.
// - `NodeLoad`[case][node] holds Fx, Fy, M in global axes (x to the right, y upward, M
//   counter-clockwise; a downward load is negative).
// - `MemberLoad`[case][member] holds the fixed-end forces of one member in its own axes,
//   stored in the order Ni, Nj, Qi, Qj, Mi, Mj (i the start node, j the end node); the
//   frame-input writer puts them out as Ni, Qi, Mi, Nj, Qj, Mj.
// - Case -1 addresses the scratch tables, a single load case outside the 25 frame load cases
//   (used by the longitudinal analysis).
//
// Frame load cases (index c, written to the solver 1-based): 0 and 1 the dead load without and
// with buoyancy, 2 and 3 the arbitrary dead loads, 4 and 5 the temperature loads, 6 to 12 the
// live loads 1 to 7, 13 to 15 the internal-water cases 1 to 3 (these sixteen are the unit
// loads a load combination selects); 16, 17 and 18 to 24 repeat 0, 1 and 6 to 12 under the
// second horizontal earth-pressure case.
//
// The generators only add; nothing overwrites another generator's share.  ClearLoadTables
// empties the tables once per run (the calculation preparation calls it).
#pragma once

#include <cstring>

namespace vek {

constexpr int FrameLoadCaseCount = 25;
constexpr int FrameNodeCapacity = 42;
constexpr int FrameMemberCapacity = 44;

// Frame load cases by name.
constexpr int FrameCaseDeadDry = 0;        // "死荷重(浮力無し)"
constexpr int FrameCaseDeadBuoyant = 1;    // "死荷重(浮力有り)"
constexpr int FrameCaseArbitrary1 = 2;     // "任意死荷重１"; 3 "任意死荷重２"
constexpr int FrameCaseTemperature1 = 4;   // "温度荷重１"; 5 "温度荷重２"
constexpr int FrameCaseLive1 = 6;          // "活荷重１" .. 12 "活荷重７"
constexpr int FrameCaseInnerWater1 = 13;   // "内水位１" .. 15 "内水位３"
constexpr int FrameCaseSecondEarth = 16;   // first case of the second earth-pressure case

// Offset of the cases of horizontal earth-pressure case e (0, 1): the dead load without or
// with buoyancy goes to 0 or 1 + offset, live load k (0..6) to 6 + k + (offset ? 12 : 0).
constexpr int EarthCaseOffset[2] = {0, 16};

// Result of AddMemberLoad and AddNodeLoad when the case, member or node lies outside the
// tables.
constexpr int MemberLoadOutOfRange = 11;

inline double NodeLoad[FrameLoadCaseCount][FrameNodeCapacity][3];
inline double MemberLoad[FrameLoadCaseCount][FrameMemberCapacity][6];
inline double ScratchNodeLoad[FrameNodeCapacity][3];
inline double ScratchMemberLoad[FrameMemberCapacity][6];

// Adds the six values to the member's entry of load case loadCase (-1: the scratch table).
// Returns 0, or MemberLoadOutOfRange (nothing added) for a case outside -1..24 or a member
// outside 0..43.
inline int AddMemberLoad(int loadCase, int member, double ni, double nj, double qi, double qj,
                         double mi, double mj) {
  if (loadCase < -1 || loadCase >= FrameLoadCaseCount || member < 0 || member >= FrameMemberCapacity)
    return MemberLoadOutOfRange;
  double* e = loadCase < 0 ? ScratchMemberLoad[member] : MemberLoad[loadCase][member];
  e[0] += ni;
  e[1] += nj;
  e[2] += qi;
  e[3] += qj;
  e[4] += mi;
  e[5] += mj;
  return 0;
}

// Adds Fx, Fy, M (global axes) to the node's entry of load case loadCase (-1: the scratch
// table).  Returns 0, or MemberLoadOutOfRange (nothing added) for a case outside -1..24 or a
// node outside 0..41.
inline int AddNodeLoad(int loadCase, int node, double fx, double fy, double m) {
  if (loadCase < -1 || loadCase >= FrameLoadCaseCount || node < 0 || node >= FrameNodeCapacity)
    return MemberLoadOutOfRange;
  double* e = loadCase < 0 ? ScratchNodeLoad[node] : NodeLoad[loadCase][node];
  e[0] += fx;
  e[1] += fy;
  e[2] += m;
  return 0;
}

// Zero-fills all four tables.
inline void ClearLoadTables() {
  std::memset(NodeLoad, 0, sizeof NodeLoad);
  std::memset(MemberLoad, 0, sizeof MemberLoad);
  std::memset(ScratchNodeLoad, 0, sizeof ScratchNodeLoad);
  std::memset(ScratchMemberLoad, 0, sizeof ScratchMemberLoad);
}

}  // namespace vek
