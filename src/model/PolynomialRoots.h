// All complex roots of a real polynomial by the simultaneous (Durand-Kerner) iteration,
// with the small complex arithmetic it needs.
#pragma once

namespace vek {

// A complex number: real part, then imaginary part.
struct Complex {
  double Re;
  double Im;
};

Complex MakeComplex(double re, double im);
Complex ComplexAdd(Complex a, Complex b);
Complex ComplexSub(Complex a, Complex b);
Complex ComplexMul(Complex a, Complex b);
// a / b; 0 + 0i when |b|^2 <= 1e-10 (so a vanishing divisor never yields inf or NaN).
Complex ComplexDiv(Complex a, Complex b);
// e^re * (cos im + i sin im).
Complex ComplexExp(double re, double im);
// sqrt(a^2 + b^2): the modulus of a + bi.
double Hypot(double a, double b);

// Highest degree PolynomialRoots accepts.
inline constexpr int kMaxPolynomialDegree = 18;

// Roots of c[0] z^n + c[1] z^(n-1) + ... + c[n] (coefficients highest power first).
// coefficients: n + 1 doubles; on success they are made monic in place (c[i] / c[0] for
// i >= 1, c[0] itself kept). roots: n values out.
// Result: 0 converged (every correction of the last sweep <= 1e-10); 24 not converged after
// 100 sweeps (roots hold the last iterate; repeated roots converge slowly); -1 degree outside
// 1..18; -2 leading coefficient zero (|c[0]| < 1e-300). On -1 and -2 nothing is changed.
int PolynomialRoots(double* coefficients, Complex* roots, int degree);

}  // namespace vek
