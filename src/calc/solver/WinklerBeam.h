// The exact beam on a Winkler foundation: EI v'''' + ks v = q, with the bending stiffness EI
// and the foundation modulus ks per unit length constant along the member.
//
// Everything is written with lambda = ks / EI (= 4 beta^4): lambda = 0 is the ordinary beam,
// and every routine passes smoothly into it as lambda -> 0.  The motions come from the scaled
// Krylov functions Z1..Z4 of x (Z1(0) = 1, Z2'(0) = 1, Z3''(0) = 1, Z4'''(0) = 1;
// Z2' = Z1, Z3' = Z2, Z4' = Z3, Z1' = -lambda Z4), which are Hetenyi's functions of beta x:
//   Z1 = cosh(bx) cos(bx), Z2 = (cosh sin + sinh cos) / (2b), Z3 = sinh sin / (2b^2),
//   Z4 = (cosh sin - sinh cos) / (4b^3).
//
// Member axes and signs as in the solver (FrameSolverData.h): x from node 1 to node 2,
// transverse displacement v in +y, rotation and moments counter-clockwise positive; end
// forces (Q1, M1, Q2, M2) are the forces that the nodes exert on the member ends.  Transverse
// loads here act in +y and a concentrated moment counter-clockwise.
#pragma once

namespace vek {

// Nodes and weights of the 8-point Gauss-Legendre rule on [-1, 1], for the integrals of
// loads against these functions (smooth integrands).
inline constexpr double kGauss8Nodes[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                           -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                           0.7966664774136267,  0.9602898564975363};
inline constexpr double kGauss8Weights[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                             0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                             0.2223810344533745, 0.1012285362903763};

// z[0..3] = Z1..Z4 of x for lambda = ks / EI >= 0.
void ScaledKrylovFunctions(double x, double lambda, double z[4]);

// The 4 x 4 stiffness (row-major) from (v1, th1, v2, th2) to (Q1, M1, Q2, M2) of a member of
// length L > 0 with bending stiffness EI > 0 on a foundation of modulus ks >= 0.
void WinklerBendingStiffness(double* k, double EI, double L, double ks);

// Fixed-end forces (Q1, M1, Q2, M2) of the member clamped at both ends, added to f, for
// lambda = ks / EI (they do not depend on EI otherwise):
//  a transverse force F (+y) at 0 <= a <= L;
void WinklerPointFixedEnd(double F, double a, double L, double lambda, double f[4]);
//  a counter-clockwise moment C at 0 <= a <= L;
void WinklerMomentFixedEnd(double C, double a, double L, double lambda, double f[4]);
//  a transverse intensity (+y) rising linearly from q1 at x1 to q2 at x2 (0 <= x1 < x2 <= L).
void WinklerLinearFixedEnd(double q1, double q2, double x1, double x2, double L, double lambda,
                           double f[4]);

}  // namespace vek
