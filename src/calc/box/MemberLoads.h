// Member loads: fixed-end forces of the loads on one member, and the contribution of one
// load to the bending moment and shear force at a section.
//
// Conventions of every routine here:
// - Member axes as in the solver (FrameSolverData.h): x from node 1 to node 2, y at +90
//   degrees; positions are measured along the member from node 1; L is the member length.
// - A positive transverse load (point load or intensity) acts in the member's -y direction;
//   a positive axial load acts in +x; a positive concentrated moment turns clockwise (from
//   +x toward -y).  A counter-clockwise moment is therefore passed as a negative value.
// - Fixed-end forces are the forces that the clamped ends exert on the loaded member, in
//   member axes.  Each fixed-end routine adds them to load case loadCase (-1: the scratch
//   table) of member `member` through AddMemberLoad (LoadTables.h) and returns 0; it returns
//   10 and adds nothing when L <= 0 (where it takes L), or MemberLoadOutOfRange.
// - a is the distance of a point load or moment from node 1, b = L - a its distance from
//   node 2; x1 < x2 bound a loaded stretch.
#pragma once

namespace vek {

constexpr int MemberLengthNotPositive = 10;

// A linear load piece from w1 at start to w2 at start + length that acts as a point load:
// length 0 is the point load w1 at start (the convention of the load records); another length
// below 0.0001 is the piece's resultant (w1 + w2)/2 x length at its middle, start + length/2.
// Returns true with P and a set for such a piece; false, leaving them untouched, for a longer
// one.
bool ShortPieceAsPointLoad(double w1, double w2, double start, double length, double& P, double& a);

// Point load P at a: Q1 = P b^2 (3a + b)/L^3, Q2 = P a^2 (a + 3b)/L^3, M1 = P a b^2/L^2,
// M2 = -P a^2 b/L^2.
int PointLoadFixedEnd(double P, double a, double b, double L, int loadCase, int member);
// Uniform w over the whole member: Q1 = Q2 = wL/2, M1 = -M2 = wL^2/12 (L is not tested).
int UniformLoadFixedEnd(double w, double L, int loadCase, int member);
// Uniform w from x1 to x2.
int PartialUniformLoadFixedEnd(double w, double x1, double x2, double L, int loadCase, int member);
// Intensity 0 at x1 rising linearly to w at x2 (x1 == x2: no load, nothing added).
int RisingTriangleLoadFixedEnd(double w, double x1, double x2, double L, int loadCase, int member);
// Intensity w at x1 falling linearly to 0 at x2 (x1 == x2: no load, nothing added).
int FallingTriangleLoadFixedEnd(double w, double x1, double x2, double L, int loadCase, int member);
// Clockwise moment M at a: Q1 = -6abM/L^3, Q2 = -Q1, M1 = -M b (2a - b)/L^2,
// M2 = -M a (2b - a)/L^2.
int MomentLoadFixedEnd(double M, double a, double L, int loadCase, int member);
// Linear load from w1 at start to w2 at start + length; a piece of length below 0.0001 is
// the point load of ShortPieceAsPointLoad.  Returns the sum of the results of the routines it
// calls.
int TrapezoidLoadFixedEnd(double w1, double w2, double start, double length, double L, int loadCase,
                          int member);
// Axial loads (positive in +x): uniform p over the member (N1 = N2 = -pL/2, L not tested),
// p from x1 to x2, and a point load P at a.
int AxialUniformLoadFixedEnd(double p, double L, int loadCase, int member);
int AxialPartialLoadFixedEnd(double p, double x1, double x2, double L, int loadCase, int member);
int AxialPointLoadFixedEnd(double P, double a, double b, double L, int loadCase, int member);
// Restrained thermal strain alpha*dT: N1 = alpha dT E A, N2 = -N1 (no L; returns 0 or
// MemberLoadOutOfRange).
int TemperatureFixedEnd(double alpha, double dT, double E, double A, int loadCase, int member);

// Contributions of one load to the bending moment and shear force at the section x: the part
// of the load left of x taken about x (moment) or summed (shear).
double PointLoadMomentAt(double x, double P, double x1, double b, double L);  // b is not used
double UniformLoadMomentAt(double x, double w, double x1, double x2, double L);
double RisingTriangleMomentAt(double x, double w, double x1, double x2, double L);
double FallingTriangleMomentAt(double x, double w, double x1, double x2, double L);
// Linear load from w1 at x1 to w2 at x2; a piece with |x2 - x1| < 0.0001 is the point load
// of ShortPieceAsPointLoad (x1 == x2: w1 at x1).
double TrapezoidMomentAt(double x, double w1, double w2, double x1, double x2, double L);
double PointLoadShearAt(double x, double P, double x1);  // P when x > x1 (strictly)
double TrapezoidShearAt(double x, double w1, double w2, double x1, double x2, double L);

}  // namespace vek
