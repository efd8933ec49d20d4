/*
 * Computes the fixed-end forces of point, moment and linear loads on a member resting on a Winkler
 * foundation and adds them to the member-load table. Each routine rejects a non-positive length
 * and passes the negated load to its WinklerBeam routine, which fills a zeroed four-entry array
 * (Q1, M1, Q2, M2). AddEndForces then writes that array into the table with zero axial forces.
 */
#include "calc/box/FoundationMemberLoads.h"

#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"
#include "calc/solver/WinklerBeam.h"

namespace vek {

namespace {

// The end forces (Q1, M1, Q2, M2) into the table in its order (Ni, Nj, Qi, Qj, Mi, Mj).
int AddEndForces(const double f[4], int loadCase, int member) {
  // The array order Q1, M1, Q2, M2 becomes Qi = f[0], Qj = f[2], Mi = f[1], Mj = f[3].
  return AddMemberLoad(loadCase, member, 0.0, 0.0, f[0], f[2], f[1], f[3]);
}

}  // namespace

int FoundationPointLoadFixedEnd(double P, double a, double L, double lambda, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  double f[4] = {0.0, 0.0, 0.0, 0.0};
  WinklerPointFixedEnd(-P, a, L, lambda, f);
  return AddEndForces(f, loadCase, member);
}

int FoundationMomentLoadFixedEnd(double M, double a, double L, double lambda, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  double f[4] = {0.0, 0.0, 0.0, 0.0};
  WinklerMomentFixedEnd(-M, a, L, lambda, f);
  return AddEndForces(f, loadCase, member);
}

int FoundationTrapezoidLoadFixedEnd(double w1, double w2, double start, double length, double L,
                                    double lambda, int loadCase, int member) {
  double P = 0.0, a = 0.0;
  // The short-piece test runs before the length check, so for such a piece the point-load routine
  // reports a non-positive L.
  if (ShortPieceAsPointLoad(w1, w2, start, length, P, a))
    return FoundationPointLoadFixedEnd(P, a, L, lambda, loadCase, member);
  if (L <= 0.0) return MemberLengthNotPositive;
  double f[4] = {0.0, 0.0, 0.0, 0.0};
  if (length > 0.0) {
    WinklerLinearFixedEnd(-w1, -w2, start, start + length, L, lambda, f);
  } else {
    // A negative length runs back from start; swapping the ends and intensities keeps the solver's
    // range ascending, e.g. w1 = 2 at 3 with length -1 becomes 2 at x = 3 and w2 at x = 2.
    WinklerLinearFixedEnd(-w2, -w1, start + length, start, L, lambda, f);
  }
  return AddEndForces(f, loadCase, member);
}

}  // namespace vek
