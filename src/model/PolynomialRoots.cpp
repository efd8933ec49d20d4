/*
 * Finds every complex root of a real polynomial at once. PolynomialRoots checks the degree and the
 * leading coefficient, makes the coefficients monic in place and spreads n start values on a
 * circle. It then corrects all of them together, sweep after sweep, until no correction exceeds
 * 1e-10 or 100 sweeps pass. The complex helpers above it do the arithmetic of each correction.
 */
#include "model/PolynomialRoots.h"

#include <cassert>
#include <cmath>

namespace vek {

Complex MakeComplex(double re, double im) { return Complex{re, im}; }

Complex ComplexAdd(Complex a, Complex b) { return Complex{a.Re + b.Re, a.Im + b.Im}; }

Complex ComplexSub(Complex a, Complex b) { return Complex{a.Re - b.Re, a.Im - b.Im}; }

Complex ComplexMul(Complex a, Complex b) {
  return Complex{a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + b.Re * a.Im};
}

Complex ComplexDiv(Complex a, Complex b) {
  const double s = b.Re * b.Re + b.Im * b.Im;
  if (s <= 1e-10) return Complex{0.0, 0.0};
  return Complex{(b.Re * a.Re + b.Im * a.Im) / s, (b.Re * a.Im - b.Im * a.Re) / s};
}

Complex ComplexExp(double re, double im) {
  const double r = std::exp(re);
  return Complex{r * std::cos(im), r * std::sin(im)};
}

double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }

int PolynomialRoots(double* c, Complex* roots, int n) {
  if (n < 1 || n > kMaxPolynomialDegree) return -1;
  assert(c != nullptr && roots != nullptr);
  // Tested before anything is written, so the -1 and -2 returns leave c and roots as they were.
  if (!(std::fabs(c[0]) >= 1e-300)) return -2;  // also catches NaN

  for (int j = 0; j < n; ++j) roots[j] = Complex{0.0, 0.0};
  for (int i = 1; i <= n; ++i) c[i] /= c[0];

  // Radius of the circle the start values are spread on.
  double radius = 0.0;
  for (int i = 2; i <= n; ++i) {
    // The radius is the largest (n |c[i]|)^(1/(i-1)) over i >= 2; for z^2 - 4 (n = 2, c[2] = -4)
    // it is (2 * 4)^1 = 8.
    const double r = std::pow(n * std::fabs(c[i]), 1.0 / (i - 1));
    if (r > radius) radius = r;
  }
  const double pi = 3.14159265358979323846;
  for (int j = 0; j < n; ++j) {
    const double theta = (j - 1) * 2.0 * pi / n + pi / (2.0 * n);
    const Complex z = ComplexExp(0.0, theta);
    // The circle is centred on -c[1]/n, the mean of the roots; for n = 1 the radius stays 0 and
    // this start value is already the root.
    roots[j] = Complex{radius * z.Re - c[1] / n, radius * z.Im};
  }

  Complex delta[kMaxPolynomialDegree];
  for (int sweep = 0; sweep < 100; ++sweep) {
    bool converged = true;
    for (int j = 0; j < n; ++j) {
      const Complex z = roots[j];
      Complex p{1.0, 0.0};
      // Horner evaluation; p starts at 1, which is the leading coefficient once the polynomial is
      // monic.
      for (int k = 0; k < n; ++k) p = ComplexAdd(ComplexMul(p, z), Complex{c[k + 1], 0.0});
      Complex q{1.0, 0.0};
      for (int k = 0; k < n; ++k) {
        if (k != j) q = ComplexMul(q, ComplexSub(z, roots[k]));
      }
      // The correction is p(z_j) divided by the product of distances to the other estimates; when
      // two estimates coincide that product is 0, ComplexDiv gives 0 and the estimate does not
      // move in this sweep.
      delta[j] = ComplexDiv(p, q);
      if (Hypot(delta[j].Re, delta[j].Im) > 1e-10) converged = false;
    }
    // Every correction comes from the same set of old estimates and is applied only after the
    // sweep; the converged sweep's corrections are applied too.
    for (int j = 0; j < n; ++j) roots[j] = ComplexSub(roots[j], delta[j]);
    if (converged) return 0;
  }
  return 24;
}

}  // namespace vek
