/*
 * Computes the fixed-end forces of a member held at both ends under transverse, axial and
 * temperature loads, and adds them through AddMemberLoad. It also gives the moment and shear that
 * a load produces at a section x. Distributed loads are reduced to a few closed forms. A trapezoid
 * becomes a uniform part plus a triangle, or two triangles when its ends differ in sign, and
 * triangles are integrated exactly in LinearLoadFixedEnd. Stretches shorter than 0.0001 act as
 * their resultant at the midpoint. Positions run from node i, and transverse results store N as
 * zero.
 */
#include "calc/box/MemberLoads.h"

#include <cmath>

#include "calc/box/LoadTables.h"
#include "model/Numeric.h"

namespace vek {

namespace {

// Transverse fixed-end forces (N1 = N2 = 0) into the table.
int AddTransverse(double q1, double q2, double m1, double m2, int loadCase, int member) {
  return AddMemberLoad(loadCase, member, 0.0, 0.0, q1, q2, m1, m2);
}

// Integral over [x1, x2] of the linear intensity c0 + c1 x times the fixed-end forces of a
// unit point load at x, which are cubics in x:
//   Q1 L^3 = L^3 - 3L x^2 + 2x^3,   Q2 L^3 = 3L x^2 - 2x^3,
//   M1 L^2 = L^2 x - 2L x^2 + x^3,  M2 L^2 = -L x^2 + x^3.
// Closed form through the power integrals I_k = (x2^(k+1) - x1^(k+1))/(k + 1).
int LinearLoadFixedEnd(double c0, double c1, double x1, double x2, double L, int loadCase,
                       int member) {
  // A non-positive length would divide by zero in the formulas below, so it returns
  // MemberLengthNotPositive and adds nothing.
  if (L <= 0.0) return MemberLengthNotPositive;
  double I[5];
  double p1 = x1, p2 = x2;
  // The powers start at x1 and x2 and are multiplied each step, so I[k] = (x2^(k+1) - x1^(k+1)) /
  // (k + 1). Five entries are needed because J(3) reads I[4].
  for (int k = 0; k < 5; ++k) {
    I[k] = (p2 - p1) / (k + 1);
    p1 *= x1;
    p2 *= x2;
  }
  // J_k = integral of (c0 + c1 x) x^k.
  auto J = [&](int k) { return c0 * I[k] + c1 * I[k + 1]; };
  double L2 = L * L, L3 = L2 * L;
  double q1 = (L3 * J(0) - 3.0 * L * J(2) + 2.0 * J(3)) / L3;
  double q2 = (3.0 * L * J(2) - 2.0 * J(3)) / L3;
  double m1 = (L2 * J(1) - 2.0 * L * J(2) + J(3)) / L2;
  double m2 = (-L * J(2) + J(3)) / L2;
  return AddTransverse(q1, q2, m1, m2, loadCase, member);
}

}  // namespace

// A length of exactly 0 takes w1 as the point force at start. A length under 0.0001 becomes the
// resultant (w1 + w2) / 2 x length at the midpoint. Otherwise it returns false and leaves P and a
// unchanged.
bool ShortPieceAsPointLoad(double w1, double w2, double start, double length, double& P, double& a) {
  if (length == 0.0) {
    P = w1;
    a = start;
    return true;
  }
  if (!(std::fabs(length) < 0.0001)) return false;
  P = (w1 + w2) / 2.0 * length;
  a = start + length / 2.0;
  return true;
}

int PointLoadFixedEnd(double P, double a, double b, double L, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  // Example: P = 10, a = b = 2, L = 4 gives Qi = Qj = 5, Mi = 5 and Mj = -5.
  double L2 = L * L, L3 = L2 * L;
  return AddTransverse(P * b * b * (3.0 * a + b) / L3, P * a * a * (a + 3.0 * b) / L3,
                       P * a * b * b / L2, -P * a * a * b / L2, loadCase, member);
}

// This has no length check; any result other than MemberLoadOutOfRange is reported as 0.
int UniformLoadFixedEnd(double w, double L, int loadCase, int member) {
  int r = AddTransverse(w * L / 2.0, w * L / 2.0, w * L * L / 12.0, -w * L * L / 12.0, loadCase,
                        member);
  return r == MemberLoadOutOfRange ? r : 0;
}

int PartialUniformLoadFixedEnd(double w, double x1, double x2, double L, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  // u1, u2 are distances to node j. For a full-span load (x1 = 0, x2 = L), Qi = wL/2 and Mi =
  // wL²/12, matching the uniform case.
  double u1 = L - x1, u2 = L - x2;
  double A = u1 * u1 * u1 - u2 * u2 * u2;
  double B = u1 * u1 * u1 * u1 - u2 * u2 * u2 * u2;
  double A2 = x2 * x2 * x2 - x1 * x1 * x1;
  double B2 = x2 * x2 * x2 * x2 - x1 * x1 * x1 * x1;
  double L2 = L * L, L3 = L2 * L;
  return AddTransverse(w * (2.0 * L * A - B) / (2.0 * L3), w * (2.0 * L * A2 - B2) / (2.0 * L3),
                       w * (4.0 * L * A - 3.0 * B) / (12.0 * L2),
                       -w * (4.0 * L * A2 - 3.0 * B2) / (12.0 * L2), loadCase, member);
}

int RisingTriangleLoadFixedEnd(double w, double x1, double x2, double L, int loadCase, int member) {
  double c = x2 - x1;
  if (c == 0.0) return L <= 0.0 ? MemberLengthNotPositive : 0;  // no stretch, no load
  // The intensity rises from 0 at x1 to w at x2: w(x - x1)/c.
  return LinearLoadFixedEnd(-w * x1 / c, w / c, x1, x2, L, loadCase, member);
}

int FallingTriangleLoadFixedEnd(double w, double x1, double x2, double L, int loadCase, int member) {
  double c = x2 - x1;
  if (c == 0.0) return L <= 0.0 ? MemberLengthNotPositive : 0;
  // The intensity falls from w at x1 to 0 at x2: w(x2 - x)/c.
  return LinearLoadFixedEnd(w * x2 / c, -w / c, x1, x2, L, loadCase, member);
}

int MomentLoadFixedEnd(double M, double a, double L, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  double b = L - a;
  double L2 = L * L, L3 = L2 * L;
  return AddTransverse(-6.0 * a * b * M / L3, 6.0 * a * b * M / L3, -M * b * (2.0 * a - b) / L2,
                       -M * a * (2.0 * b - a) / L2, loadCase, member);
}

int TrapezoidLoadFixedEnd(double w1, double w2, double start, double length, double L, int loadCase,
                          int member) {
  double P = 0.0, a = 0.0;
  if (ShortPieceAsPointLoad(w1, w2, start, length, P, a))
    return PointLoadFixedEnd(P, a, L - a, L, loadCase, member);
  double x1 = start, x2 = start + length;
  // The two triangle results are added together as return codes.
  if (w1 * w2 < 0.0) {
    // End intensities of opposite signs: the line from w1 to w2 is exactly a falling
    // triangle from w1 plus a rising triangle to w2.  (Split into a smallest uniform part
    // and one triangle, as below, it would lose the sign of one end.)
    return FallingTriangleLoadFixedEnd(w1, x1, x2, L, loadCase, member) +
           RisingTriangleLoadFixedEnd(w2, x1, x2, L, loadCase, member);
  }
  // Both ends are made non-negative. Example: w 10 to 30 becomes a uniform load of 10 plus a
  // rising triangle of 20. A load of -10 to -30 gets the same split, times -1.
  double sign = (w1 > 0.0 || w2 > 0.0) ? 1.0 : -1.0;
  w1 *= sign;
  w2 *= sign;
  double wmin = w1 < w2 ? w1 : w2;
  double delta = w2 - w1;
  int result = 0;
  if (wmin > 0.0) result += PartialUniformLoadFixedEnd(sign * wmin, x1, x2, L, loadCase, member);
  if (delta > 0.0)
    result += RisingTriangleLoadFixedEnd(sign * delta, x1, x2, L, loadCase, member);
  else if (delta < 0.0)
    result += FallingTriangleLoadFixedEnd(-sign * delta, x1, x2, L, loadCase, member);
  return result;
}

int AxialUniformLoadFixedEnd(double p, double L, int loadCase, int member) {
  // Each end takes half of the resultant, as a negative N; only MemberLoadOutOfRange is passed on.
  int r = AddMemberLoad(loadCase, member, -p * L / 2.0, -p * L / 2.0, 0.0, 0.0, 0.0, 0.0);
  return r == MemberLoadOutOfRange ? r : 0;
}

int AxialPartialLoadFixedEnd(double p, double x1, double x2, double L, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  // The resultant p(x2 - x1) is shared between the ends by the lever rule about its centre.
  // Example: p = 10, L = 4, stretch 0..2 gives n1 = -15 and n2 = -5.
  double n1 = p * ((L - x2) * (L - x2) - (L - x1) * (L - x1)) / (2.0 * L);
  double n2 = p * (x1 * x1 - x2 * x2) / (2.0 * L);
  return AddMemberLoad(loadCase, member, n1, n2, 0.0, 0.0, 0.0, 0.0);
}

int AxialPointLoadFixedEnd(double P, double a, double b, double L, int loadCase, int member) {
  if (L <= 0.0) return MemberLengthNotPositive;
  return AddMemberLoad(loadCase, member, -P * b / L, -P * a / L, 0.0, 0.0, 0.0, 0.0);
}

int TemperatureFixedEnd(double alpha, double dT, double E, double A, int loadCase, int member) {
  // Equal and opposite end forces alpha dT E A; this has no length check.
  double n = alpha * dT * E * A;
  return AddMemberLoad(loadCase, member, n, -n, 0.0, 0.0, 0.0, 0.0);
}

double PointLoadMomentAt(double x, double P, double x1, double /*b*/, double L) {
  // This is the moment about x of a point load at x1 lying to its left. It is zero before x1 or
  // beyond L, with a tolerance of 0.001.
  return (x1 - 0.001 <= x && x <= L + 0.001) ? (x - x1) * P : 0.0;
}

double UniformLoadMomentAt(double x, double w, double x1, double x2, double L) {
  if (x > L + 0.001 || x < x1 - 0.001) return 0.0;
  if (x < x2 + 0.0001) return w * (x - x1) * (x - x1) / 2.0;
  // Past x2, the whole resultant w(x2 - x1) acts about its centre (x1 + x2) / 2.
  return w * (x2 - x1) * (2.0 * x - x1 - x2) / 2.0;
}

double RisingTriangleMomentAt(double x, double w, double x1, double x2, double L) {
  if (std::fabs(x1 - x2) < 0.0001 || x > L + 0.001 || x < x1 - 0.001) return 0.0;
  if (x < x2 + 0.0001) return w * (x - x1) * (x - x1) * (x - x1) / (6.0 * (x2 - x1));
  // Past x2, the resultant wc/2 acts at x1 + 2c/3.
  return w * (x2 - x1) * (3.0 * x - x1 - 2.0 * x2) / 6.0;
}

double FallingTriangleMomentAt(double x, double w, double x1, double x2, double L) {
  if (std::fabs(x1 - x2) < 0.0001 || x > L + 0.001 || x < x1 - 0.001) return 0.0;
  if (x < x2 + 0.0001) {
    double m = w * (x2 - x) / (x2 - x1);  // the intensity at x
    // The load over x1..x is a trapezoid from w down to m, whose moment about x is (x - x1)²(m/2 +
    // (w - m)/3).
    return (x - x1) * (x - x1) * (3.0 * m + 2.0 * (w - m)) / 6.0;
  }
  return w * (x2 - x1) * (3.0 * x - 2.0 * x1 - x2) / 6.0;
}

double TrapezoidMomentAt(double x, double w1, double w2, double x1, double x2, double L) {
  double P = 0.0, a = 0.0;
  if (ShortPieceAsPointLoad(w1, w2, x1, x2 - x1, P, a)) return PointLoadMomentAt(x, P, a, L - a, L);
  if (w1 * w2 < 0.0) {
    // Opposite signs: the exact split, as in TrapezoidLoadFixedEnd.
    return FallingTriangleMomentAt(x, w1, x1, x2, L) + RisingTriangleMomentAt(x, w2, x1, x2, L);
  }
  // With opposite signs handled above, both ends here are non-positive, so flipping makes both
  // non-negative.
  double sign = 1.0;
  if (w1 < 0.0 || w2 < 0.0) {
    w1 = -w1;
    w2 = -w2;
    sign = -1.0;
  }
  double wmin = w1 < w2 ? w1 : w2;
  double delta = w2 - w1;
  double m = 0.0;
  if (wmin > 0.0) m = UniformLoadMomentAt(x, wmin, x1, x2, L);
  if (delta > 0.0)
    m += RisingTriangleMomentAt(x, delta, x1, x2, L);
  else if (delta < 0.0)
    m += FallingTriangleMomentAt(x, -delta, x1, x2, L);
  return sign * m;
}

// The shear holds P only strictly to the right of x1.
double PointLoadShearAt(double x, double P, double x1) { return x > x1 ? P : 0.0; }

double TrapezoidShearAt(double x, double w1, double w2, double x1, double x2, double /*L*/) {
  double P = 0.0, a = 0.0;
  if (ShortPieceAsPointLoad(w1, w2, x1, x2 - x1, P, a)) return PointLoadShearAt(x, P, a);
  double sign = 1.0;
  if (w1 < 0.0 || w2 < 0.0) {
    w1 = -w1;
    w2 = -w2;
    sign = -1.0;
  }
  double v;
  // A tolerance of 0.0001 puts x at the stretch's ends. Inside the stretch, the value is the
  // trapezoid area from x1 to x, with the intensity at x from InterpolateLinearAt.
  if (x + 0.0001 < x1)
    v = 0.0;
  else if (x + 0.0001 > x2)
    v = (x2 - x1) * (w1 + w2) / 2.0;
  else
    v = (x - x1) * (w1 + InterpolateLinearAt(w1, w2, x1, x2 - x1, x)) / 2.0;
  return sign * v;
}

}  // namespace vek
