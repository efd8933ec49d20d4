#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/PolynomialRoots.h"

using namespace vek;

namespace {

// Roots sorted by real part, then imaginary part, for comparison with known sets.
void SortRoots(Complex* roots, int n) {
  std::sort(roots, roots + n, [](Complex a, Complex b) {
    if (std::fabs(a.Re - b.Re) > 1e-6) return a.Re < b.Re;
    return a.Im < b.Im;
  });
}

}  // namespace

// (z - 1)(z - 2)(z - 3) = z^3 - 6z^2 + 11z - 6.
TEST(PolynomialRoots, CubicWithRealRoots) {
  double c[] = {1, -6, 11, -6};
  Complex r[3];
  ASSERT_EQ(PolynomialRoots(c, r, 3), 0);
  SortRoots(r, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r[i].Re, i + 1.0, 1e-9);
    EXPECT_LT(std::fabs(r[i].Im), 1e-10);
  }
  EXPECT_EQ(c[0], 1);  // already monic: unchanged
  EXPECT_EQ(c[1], -6);
  EXPECT_EQ(c[2], 11);
  EXPECT_EQ(c[3], -6);
}

// Cases with complex roots and a non-monic leading coefficient; each row lists the roots.
TEST(PolynomialRoots, ComplexAndScaledCases) {
  struct Case {
    double c[5];
    int n;
    Complex expected[4];  // sorted by real part, then imaginary part
  };
  const Case cases[] = {
      // z^2 + 1 = (z - i)(z + i)
      {{1, 0, 1}, 2, {{0, -1}, {0, 1}}},
      // 2z^2 - 2 = 2(z - 1)(z + 1)
      {{2, 0, -2}, 2, {{-1, 0}, {1, 0}}},
      // (z - 2)(z^2 + 2z + 5) = z^3 + z - 10: roots 2 and -1 +- 2i
      {{1, 0, 1, -10}, 3, {{-1, -2}, {-1, 2}, {2, 0}}},
      // 3(z^2 + 4)(z - 1)(z + 3) = 3(z^4 + 2z^3 + z^2 + 8z - 12)
      {{3, 6, 3, 24, -36}, 4, {{-3, 0}, {0, -2}, {0, 2}, {1, 0}}},
      // linear: 4z - 2
      {{4, -2}, 1, {{0.5, 0}}},
  };
  for (const Case& k : cases) {
    double c[5];
    std::copy(k.c, k.c + 5, c);
    Complex r[4];
    ASSERT_EQ(PolynomialRoots(c, r, k.n), 0) << "degree " << k.n;
    SortRoots(r, k.n);
    for (int i = 0; i < k.n; ++i) {
      EXPECT_NEAR(r[i].Re, k.expected[i].Re, 1e-9) << "degree " << k.n << " root " << i;
      EXPECT_NEAR(r[i].Im, k.expected[i].Im, 1e-9) << "degree " << k.n << " root " << i;
    }
  }
}

TEST(PolynomialRoots, MakesCoefficientsMonicInPlace) {
  double c[] = {2, 0, -2};
  Complex r[2];
  ASSERT_EQ(PolynomialRoots(c, r, 2), 0);
  EXPECT_EQ(c[0], 2);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], -1);
}

TEST(PolynomialRoots, RefusesBadDegreeAndZeroLeadingCoefficient) {
  double c[20];
  for (int i = 0; i < 20; ++i) c[i] = i + 1.0;
  Complex r[19];
  EXPECT_EQ(PolynomialRoots(c, r, 19), -1);
  EXPECT_EQ(PolynomialRoots(c, r, 0), -1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(c[i], i + 1.0);  // untouched

  double z[] = {0, 1, -2};  // not a quadratic: would divide by zero
  EXPECT_EQ(PolynomialRoots(z, r, 2), -2);
  EXPECT_EQ(z[1], 1);
  EXPECT_EQ(z[2], -2);
}

TEST(PolynomialRoots, Degree18Converges) {
  // z^18 - 1: the 18th roots of unity, each of modulus 1.
  double c[19] = {};
  c[0] = 1;
  c[18] = -1;
  Complex r[18];
  ASSERT_EQ(PolynomialRoots(c, r, 18), 0);
  for (int i = 0; i < 18; ++i) EXPECT_NEAR(Hypot(r[i].Re, r[i].Im), 1.0, 1e-9);
}

TEST(ComplexHelpers, Arithmetic) {
  const Complex a{1, 2}, b{3, -1};
  const Complex m = ComplexMul(a, b);  // (1 + 2i)(3 - i) = 5 + 5i
  EXPECT_DOUBLE_EQ(m.Re, 5);
  EXPECT_DOUBLE_EQ(m.Im, 5);
  const Complex d = ComplexDiv(m, b);  // back to a
  EXPECT_NEAR(d.Re, 1, 1e-15);
  EXPECT_NEAR(d.Im, 2, 1e-15);
  const Complex zero = ComplexDiv(a, Complex{0, 0});
  EXPECT_EQ(zero.Re, 0);
  EXPECT_EQ(zero.Im, 0);
  const Complex e = ComplexExp(0, 3.14159265358979323846 / 2);  // i
  EXPECT_NEAR(e.Re, 0, 1e-15);
  EXPECT_NEAR(e.Im, 1, 1e-15);
  EXPECT_DOUBLE_EQ(Hypot(3, 4), 5);
  EXPECT_DOUBLE_EQ(ComplexAdd(a, b).Re, 4);
  EXPECT_DOUBLE_EQ(ComplexSub(a, b).Im, 3);
  EXPECT_DOUBLE_EQ(MakeComplex(7, 8).Im, 8);
}
