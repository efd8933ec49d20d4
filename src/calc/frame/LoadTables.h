// The member-load table of the frame load cases, as far as the fixed-end routines
// (MemberLoads.h) write into it.
//
// Units: forces kN (tf in conventional units), moments kN m (tf m); the table converts
// nothing.  Each entry holds the fixed-end forces of one member in its own axes, stored in
// the order Ni, Nj, Qi, Qj, Mi, Mj (i the start node, j the end node); the frame-input writer
// puts them out as Ni, Qi, Mi, Nj, Qj, Mj.
#pragma once

namespace vek {

constexpr int FrameLoadCaseCount = 25;
constexpr int FrameMemberCapacity = 44;

// Result of AddMemberLoad when the case or member lies outside the tables.
constexpr int MemberLoadOutOfRange = 11;

// `MemberLoad`[case][member][6] for the 25 frame load cases; `ScratchMemberLoad` is the
// same record outside them, addressed as case -1.
inline double MemberLoad[FrameLoadCaseCount][FrameMemberCapacity][6];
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

}  // namespace vek
