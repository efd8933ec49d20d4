// Fixed-end forces of loads on a member on an elastic foundation (a bottom-slab member on
// ground springs), exact for the beam on a Winkler foundation (calc/solver/WinklerBeam.h).
//
// Conventions and results as the ordinary routines of MemberLoads.h (a positive transverse
// load acts in member -y, a positive concentrated moment turns clockwise, the forces are
// those the clamped ends exert on the member, added through AddMemberLoad); lambda is the
// member's ks / (E I) (FoundationLambdaOfMember, FrameModel.h).  lambda = 0 gives the
// ordinary beam's values.
#pragma once

namespace vek {

// Point load P at a (0 <= a <= L).
int FoundationPointLoadFixedEnd(double P, double a, double L, double lambda, int loadCase, int member);
// Clockwise moment M at a.
int FoundationMomentLoadFixedEnd(double M, double a, double L, double lambda, int loadCase, int member);
// Linear load from w1 at start to w2 at start + length; a piece of length below 0.0001 is
// the point load of ShortPieceAsPointLoad (MemberLoads.h), as in TrapezoidLoadFixedEnd.
int FoundationTrapezoidLoadFixedEnd(double w1, double w2, double start, double length, double L,
                                    double lambda, int loadCase, int member);

}  // namespace vek
