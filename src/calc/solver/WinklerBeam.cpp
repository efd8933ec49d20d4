#include "calc/solver/WinklerBeam.h"

#include <cmath>

namespace vek {

void ScaledKrylovFunctions(double x, double lambda, double z[4]) {
  const double beta = std::sqrt(std::sqrt(lambda / 4.0));
  const double t = beta * std::fabs(x);
  if (t <= 2.0) {
    // Power series: Z(n) = sum over k of (-lambda)^k x^(4k + n - 1) / (4k + n - 1)!.  Every
    // term is exact for lambda = 0 (the ordinary beam) and the terms fall fast for t <= 2.
    double term[4] = {1.0, x, x * x / 2.0, x * x * x / 6.0};
    for (int n = 0; n < 4; ++n) z[n] = term[n];
    const double x4 = -lambda * x * x * x * x;
    for (int k = 1; k < 30; ++k) {
      bool small = true;
      for (int n = 0; n < 4; ++n) {
        const double p = 4.0 * k + n;  // the exponent of the new term
        term[n] *= x4 / ((p - 3.0) * (p - 2.0) * (p - 1.0) * p);
        z[n] += term[n];
        if (std::fabs(term[n]) > 1e-17 * std::fabs(z[n])) small = false;
      }
      if (small) break;
    }
    return;
  }
  const double bx = beta * x;
  const double ch = std::cosh(bx), sh = std::sinh(bx), c = std::cos(bx), s = std::sin(bx);
  z[0] = ch * c;
  z[1] = (ch * s + sh * c) / (2.0 * beta);
  z[2] = sh * s / (2.0 * beta * beta);
  z[3] = (ch * s - sh * c) / (4.0 * beta * beta * beta);
}

namespace {

// The clamped-at-node-1 motion u = c3 Z3 + c4 Z4 (u = EI v) that, added to a motion with
// values u(L) = uL and u'(L) = sL, brings both to 0; returns c3, c4.
void CloseAtFarEnd(const double z[4], double uL, double sL, double& c3, double& c4) {
  const double det = z[2] * z[2] - z[1] * z[3];
  c3 = (-uL * z[2] + sL * z[3]) / det;
  c4 = (-sL * z[2] + uL * z[1]) / det;
}

// End forces of the clamped member from the closing constants and the load's own motion at
// L (u, u', u'', u''' with u = EI v, zero at node 1).
void AddClampedEndForces(const double z[4], double lambda, const double up[4], double f[4]) {
  double c3 = 0.0, c4 = 0.0;
  CloseAtFarEnd(z, up[0], up[1], c3, c4);
  const double u2 = c3 * z[0] + c4 * z[1] + up[2];
  const double u3 = -lambda * c3 * z[3] + c4 * z[0] + up[3];
  f[0] += c4;
  f[1] += -c3;
  f[2] += -u3;
  f[3] += u2;
}

}  // namespace

void WinklerBendingStiffness(double* k, double EI, double L, double ks) {
  const double lambda = ks / EI;
  double z[4];
  ScaledKrylovFunctions(L, lambda, z);
  // Column j: the end forces of the unit end motion j with the other three held.
  for (int j = 0; j < 4; ++j) {
    const double v1 = j == 0 ? 1.0 : 0.0, t1 = j == 1 ? 1.0 : 0.0;
    const double v2 = j == 2 ? 1.0 : 0.0, t2 = j == 3 ? 1.0 : 0.0;
    // v = v1 Z1 + t1 Z2 + c3 Z3 + c4 Z4 meets v2, t2 at L.
    const double r1 = v2 - v1 * z[0] - t1 * z[1];
    const double r2 = t2 + lambda * v1 * z[3] - t1 * z[0];
    const double det = z[2] * z[2] - z[1] * z[3];
    const double c3 = (r1 * z[2] - r2 * z[3]) / det;
    const double c4 = (r2 * z[2] - r1 * z[1]) / det;
    const double v2nd = -lambda * (v1 * z[2] + t1 * z[3]) + c3 * z[0] + c4 * z[1];
    const double v3rd = -lambda * (v1 * z[1] + t1 * z[2] + c3 * z[3]) + c4 * z[0];
    k[0 * 4 + j] = EI * c4;
    k[1 * 4 + j] = -EI * c3;
    k[2 * 4 + j] = -EI * v3rd;
    k[3 * 4 + j] = EI * v2nd;
  }
}

void WinklerPointFixedEnd(double F, double a, double L, double lambda, double f[4]) {
  double z[4], w[4];
  ScaledKrylovFunctions(L, lambda, z);
  ScaledKrylovFunctions(L - a, lambda, w);
  // A force F at a: u''' jumps by F, so u = F Z4(x - a) beyond a.
  const double up[4] = {F * w[3], F * w[2], F * w[1], F * w[0]};
  AddClampedEndForces(z, lambda, up, f);
}

void WinklerMomentFixedEnd(double C, double a, double L, double lambda, double f[4]) {
  double z[4], w[4];
  ScaledKrylovFunctions(L, lambda, z);
  ScaledKrylovFunctions(L - a, lambda, w);
  // A counter-clockwise moment C at a: u'' jumps by -C, so u = -C Z3(x - a) beyond a.
  const double up[4] = {-C * w[2], -C * w[1], -C * w[0], C * lambda * w[3]};
  AddClampedEndForces(z, lambda, up, f);
}

void WinklerLinearFixedEnd(double q1, double q2, double x1, double x2, double L, double lambda,
                           double f[4]) {
  if (!(x2 > x1)) return;
  // u at L of the loads is the integral of q(s) Z4(L - s), its derivatives those of Z3, Z2,
  // Z1: the 8-point Gauss rule on pieces short against 1 / beta (entire integrands, error far
  // below rounding).
  const double beta = std::sqrt(std::sqrt(lambda / 4.0));
  const int pieces = 1 + static_cast<int>(std::fmin(64.0, beta * (x2 - x1) / 0.5));
  const double h = (x2 - x1) / pieces;
  double up[4] = {0.0, 0.0, 0.0, 0.0};
  for (int p = 0; p < pieces; ++p) {
    const double mid = x1 + (p + 0.5) * h;
    for (int g = 0; g < 8; ++g) {
      const double s = mid + 0.5 * h * kGauss8Nodes[g];
      const double q = q1 + (q2 - q1) * (s - x1) / (x2 - x1);
      double w[4];
      ScaledKrylovFunctions(L - s, lambda, w);
      const double weight = 0.5 * h * kGauss8Weights[g] * q;
      up[0] += weight * w[3];
      up[1] += weight * w[2];
      up[2] += weight * w[1];
      up[3] += weight * w[0];
    }
  }
  double z[4];
  ScaledKrylovFunctions(L, lambda, z);
  AddClampedEndForces(z, lambda, up, f);
}

}  // namespace vek
