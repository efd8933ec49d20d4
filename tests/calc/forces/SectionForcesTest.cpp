// Section forces of the unit loads: the beam on an elastic foundation against a finite-
// difference solution, load clipping, and the reader on a solved one-cell frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/CalcPreparation.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/solver/FrameSolver.h"
#include "calc/box/LoadSpreading.h"
#include "calc/forces/SectionForces.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

// Finite-difference solution of EI y'''' + k y = -q(x) on [0, L], y downward and q the load
// on the bottom slab as the section-force reader takes it (positive upward, into the box),
// with the end moments and shears given in bottom-slab signs: M = EI y'' (inner face in
// tension positive), S = -EI y'''.  Central
// differences with two ghost nodes at each end; dense elimination with partial pivoting.
struct WinklerFd {
  int n;
  double h, ei;
  std::vector<double> y;  // nodes -2 .. n + 2, stored from index 0

  WinklerFd(int intervals, double L, double EI, double k, double (*q)(double), double M0,
            double S0, double ML, double SL)
      : n(intervals), h(L / intervals), ei(EI), y(intervals + 5, 0.0) {
    const int size = n + 5;
    std::vector<double> a(size * size, 0.0), b(size, 0.0);
    auto A = [&](int r, int node) -> double& { return a[r * size + node + 2]; };
    int r = 0;
    const double h4 = h * h * h * h;
    for (int i = 0; i <= n; ++i, ++r) {
      A(r, i - 2) += EI / h4;
      A(r, i - 1) += -4 * EI / h4;
      A(r, i) += 6 * EI / h4 + k;
      A(r, i + 1) += -4 * EI / h4;
      A(r, i + 2) += EI / h4;
      b[r] = -q(i * h);
    }
    const double h2 = h * h, h3 = 2 * h * h * h;
    auto moment = [&](int i, double M) {
      A(r, i - 1) += EI / h2;
      A(r, i) += -2 * EI / h2;
      A(r, i + 1) += EI / h2;
      b[r++] = M;
    };
    auto shear = [&](int i, double S) {
      A(r, i + 2) += -EI / h3;
      A(r, i + 1) += 2 * EI / h3;
      A(r, i - 1) += -2 * EI / h3;
      A(r, i - 2) += EI / h3;
      b[r++] = S;
    };
    moment(0, M0);
    shear(0, S0);
    moment(n, ML);
    shear(n, SL);
    for (int c = 0; c < size; ++c) {
      int p = c;
      for (int i = c + 1; i < size; ++i)
        if (std::fabs(a[i * size + c]) > std::fabs(a[p * size + c])) p = i;
      for (int j = 0; j < size; ++j) std::swap(a[c * size + j], a[p * size + j]);
      std::swap(b[c], b[p]);
      for (int i = c + 1; i < size; ++i) {
        const double f = a[i * size + c] / a[c * size + c];
        if (f == 0.0) continue;
        for (int j = c; j < size; ++j) a[i * size + j] -= f * a[c * size + j];
        b[i] -= f * b[c];
      }
    }
    for (int i = size - 1; i >= 0; --i) {
      double s = b[i];
      for (int j = i + 1; j < size; ++j) s -= a[i * size + j] * y[j];
      y[i] = s / a[i * size + i];
    }
  }
  double Y(int i) const { return y[i + 2]; }
  double M(int i) const { return ei * (Y(i - 1) - 2 * Y(i) + Y(i + 1)) / (h * h); }
  double S(int i) const {
    return -ei * (Y(i + 2) - 2 * Y(i + 1) + 2 * Y(i - 1) - Y(i - 2)) / (2 * h * h * h);
  }
};

double NoLoad(double) { return 0.0; }
// 30 per metre on [1.0, 2.5], 0 elsewhere (half weight at the jumps, as the nodes lie on them)
double PartLoad(double x) {
  if (x > 1.0 + 1e-9 && x < 2.5 - 1e-9) return 30.0;
  if (std::fabs(x - 1.0) < 1e-9 || std::fabs(x - 2.5) < 1e-9) return 15.0;
  return 0.0;
}

class SectionForcesTest : public BoxFrameFixture {
 protected:
  void SetUp() override {
    BoxFrameFixture::SetUp();
    BoxGeometry.BottomSlabThickness = 0.5;
    AllowStress.Ec = 2.5e7;  // kN/m^2 during a run
  }
  static constexpr double kL = 5.0, kK = 5.0e4;
  static double Ei() { return 2.5e7 * 0.125 / 12.0; }
};

TEST_F(SectionForcesTest, WinklerClosedFormMatchesFiniteDifferences) {
  // end values in bottom-slab signs: Qi = S(0), Mi = M(0), Qj = -S(L), Mj = -M(L)
  const double M0 = 40.0, S0 = -25.0, ML = -10.0, SL = 35.0;
  WinklerFd fd(400, kL, Ei(), kK, NoLoad, M0, S0, ML, SL);
  for (int i : {40, 100, 200, 300, 360}) {
    const double x = i * fd.h;
    double S = 0.0, M = 0.0;
    ElasticFoundationForces(S, M, x, -S0, -M0, SL, -ML, kL, kK);
    EXPECT_NEAR(M, fd.M(i), 0.05) << x;
    EXPECT_NEAR(S, fd.S(i), 0.1) << x;
  }
  double S = 0.0, M = 0.0;
  ElasticFoundationForces(S, M, 0.0, -S0, -M0, SL, -ML, kL, kK);
  EXPECT_NEAR(M, M0, 1e-9);
  EXPECT_NEAR(S, S0, 1e-9);
  ElasticFoundationForces(S, M, kL, -S0, -M0, SL, -ML, kL, kK);
  EXPECT_NEAR(M, ML, 1e-9);
  EXPECT_NEAR(S, SL, 1e-9);
}

TEST_F(SectionForcesTest, LoadsOnTheFoundationBeamAddTheirShare) {
  const double M0 = 12.0, S0 = 8.0, ML = -6.0, SL = -20.0;
  WinklerFd fd(400, kL, Ei(), kK, PartLoad, M0, S0, ML, SL);
  const MemberLoadPiece piece = {1.0, 1.5, 30.0, 30.0, 0.0};
  const double beta = std::pow(kK / (4.0 * Ei()), 0.25);
  double sl = 0.0, ml = 0.0;
  ElasticFoundationLoadShare(sl, ml, kL, &piece, 1, beta);
  for (int i : {60, 140, 200, 320}) {
    const double x = i * fd.h;
    double S = 0.0, M = 0.0, s = 0.0, m = 0.0;
    ElasticFoundationForces(S, M, x, -S0, -M0, SL - sl, -(ML - ml), kL, kK);
    ElasticFoundationLoadShare(s, m, x, &piece, 1, beta);
    EXPECT_NEAR(M + m, fd.M(i), 0.05) << x;
    EXPECT_NEAR(S + s, fd.S(i), 0.15) << x;
  }
  // Without the share the closed form misses the load by far at mid-span.
  double S = 0.0, M = 0.0;
  ElasticFoundationForces(S, M, 2.0, -S0, -M0, SL, -ML, kL, kK);
  EXPECT_GT(std::fabs(M - fd.M(160)), 5.0);
}

TEST_F(SectionForcesTest, FoundationShareTendsToTheStatics) {
  // beta -> 0: a point load P at 1 gives S = P and M = -P (x - 1) beyond it, a clockwise
  // moment C gives M = -C.
  const MemberLoadPiece pieces[2] = {{1.0, 0.0, 10.0, 0.0, 0.0}, {2.0, 0.0, 0.0, 0.0, 4.0}};
  double S = 0.0, M = 0.0;
  ElasticFoundationLoadShare(S, M, 3.0, pieces, 2, 1e-4);
  EXPECT_NEAR(S, 10.0, 1e-6);
  EXPECT_NEAR(M, -10.0 * 2.0 - 4.0, 1e-6);
}

// A piece shorter than 0.0001 m on the foundation beam acts as its resultant at its middle:
// its share equals that of the point load (w1 + w2)/2 x length there, and a piece growing past
// 0.0001 (where the Gauss integration takes over) changes the share by no more than the load
// it adds, 0.0002 kN, and its moment over the at most 4 m to the section.  A concentrated load
// (length 0) keeps its own force.
TEST_F(SectionForcesTest, ShortPiecesOnTheFoundationActAsTheirResultant) {
  const double beta = std::pow(kK / (4.0 * Ei()), 0.25);
  auto share = [&](MemberLoadPiece piece, double x) {
    double S = 0.0, M = 0.0;
    ElasticFoundationLoadShare(S, M, x, &piece, 1, beta);
    return std::pair<double, double>{S, M};
  };
  for (double x : {1.5, 3.0, kL}) {
    const auto shortPiece = share({1.0, 0.00005, 100.0, 60.0, 0.0}, x);
    const auto resultant = share({1.000025, 0.0, 80.0 * 0.00005, 0.0, 0.0}, x);
    EXPECT_NEAR(shortPiece.first, resultant.first, 1e-15) << x;
    EXPECT_NEAR(shortPiece.second, resultant.second, 1e-15) << x;
    EXPECT_LT(std::fabs(shortPiece.first), 0.0041) << x;  // never the 100 kN of its intensity
    const auto below = share({1.0, 0.000099, 100.0, 100.0, 0.0}, x);
    const auto above = share({1.0, 0.000101, 100.0, 100.0, 0.0}, x);
    EXPECT_NEAR(below.first, above.first, 3e-4) << x;
    EXPECT_NEAR(below.second, above.second, 0.0002 * 4.0 + 1e-6) << x;
  }
  const auto point = share({1.0, 0.0, 100.0, 0.0, 0.0}, 1.000001);
  EXPECT_NEAR(point.first, 100.0, 1e-6);
}

TEST_F(SectionForcesTest, LoadsAreClippedToTheMember) {
  // member 0 of a one-cell frame without rigid zones: the left wall from y = 0 to kH0
  SetBox(1, 0);
  ASSERT_EQ(BuildFrameModel(), 0);
  struct Row {
    double start, length, p1, p2;
    MemberLoadPiece want;
  } rows[] = {
      {1.0, 1.0, 2.0, 4.0, {1.0, 1.0, 2.0, 4.0, 7.0}},               // inside
      {-1.0, 2.0, 0.0, 8.0, {0.0, 1.0, 4.0, 8.0, 7.0}},              // starts before
      {3.0, 1.0, 0.0, 10.0, {3.0, kH0 - 3.0, 0.0, 4.5, 7.0}},        // runs past the end
      {-1.0, 5.45, 0.0, 5.45, {0.0, kH0, 1.0, kH0 + 1.0, 7.0}},      // covers the member
      {0.0, 0.0, 9.0, 0.0, {0.0, 0.0, 0.0, 0.0, 0.0}},               // point load on the node
      {0.0001, 0.0, 9.0, 0.0, {0.0001, 0.0, 9.0, 0.0, 7.0}},         // just inside
      {kH0, 1.0, 1.0, 1.0, {0.0, 0.0, 0.0, 0.0, 0.0}},               // beyond the end
  };
  for (const Row& r : rows) {
    MemberLoadPiece p;
    ClipLoadToMember(0, GroupLeftWall, r.start, r.length, r.p1, r.p2, p, 7.0);
    EXPECT_NEAR(p.Start, r.want.Start, 1e-12) << r.start;
    EXPECT_NEAR(p.Length, r.want.Length, 1e-12) << r.start;
    EXPECT_NEAR(p.StartIntensity, r.want.StartIntensity, 1e-12) << r.start;
    EXPECT_NEAR(p.EndIntensity, r.want.EndIntensity, 1e-12) << r.start;
    EXPECT_EQ(p.Moment, r.want.Moment) << r.start;
  }
}

// Uniform q down on the top slab and up on the bottom slab (pieces positive into the box) of a one-cell ring (the frame-load
// test's ring): corner moment Mc = (qL^2/12) / (1 + H I1 / (L I2)), mid-span Mc less qL^2/8.
double RingLoad = 10.0;
int RingLoads(int g, int k, int, MemberLoadPiece* out, int capacity) {
  if (k != 0 || capacity < 1 || g > GroupBottomSlab) return 0;
  // loads act into the box: down on the top slab, up on the bottom slab
  out[0] = {0.0, 4.5, RingLoad, RingLoad, 0.0};
  return 1;
}

TEST_F(SectionForcesTest, RingSectionForcesFollowTheClosedForm) {
  SetBox(1, 0, 0);
  DimBox.Dim[2] = 0.4;
  DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
  DimBox.AxisSpan[0] = 4.5;
  DimBox.AxisSpan[3] = 3.4;
  const double q = RingLoad, L = 4.5, H = 3.4;
  const double I1 = 5.33333e-03, I2 = 1.04167e-02;  // as "frame.in" carries them
  const double Mc = (q * L * L / 12.0) / (1.0 + H * I1 / (L * I2));
  ASSERT_EQ(BuildFrameModel(), 0);
  ASSERT_EQ(SetCornerNodes(), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 0, q, q, 0.0, L, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(SpreadGroupLoad(0, 1, -q, -q, 0.0, L, 0, 0, 0, 0, 0), 0);
  const std::string input = JoinPath(WorkFolder(), "frame.in");
  const std::string output = JoinPath(WorkFolder(), "frame.out");
  std::FILE* f = OpenFile(input, "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(WriteFrameModel(f), 0);
  WriteFrameLoadCases(f);
  std::fclose(f);
  ASSERT_EQ(SolveFrame(input, output, 0), 0);
  const SectionForceLoadSource wired = SectionForceLoads;
  SectionForceLoads = {RingLoads, nullptr};
  const int read = ReadFrameResults(output);
  SectionForceLoads = wired;
  ASSERT_EQ(read, SectionForcesOk);
  const ForceTable& t = UnitLoadForce[0][0];
  const double tol = 1e-6 * Mc;
  for (int g = 0; g < 4; ++g) {
    const int n = MemberPoints[g].Count;
    ASSERT_GT(n, 2);
    EXPECT_NEAR(t.Moment[g][0], -Mc, tol) << g;       // every corner -Mc (outer face in tension)
    EXPECT_NEAR(t.Moment[g][n - 1], -Mc, tol) << g;
    for (int p = 0; p < n; ++p) {
      const double x = MemberPoints[g].Position[p];
      if (g < 2) {
        EXPECT_NEAR(t.Moment[g][p], -Mc + q * x * (L - x) / 2.0, tol) << g << " " << x;
        EXPECT_NEAR(std::fabs(t.Shear[g][p]), std::fabs(q * (L / 2.0 - x)), 1e-9) << g << " " << x;
      } else {
        EXPECT_NEAR(t.Moment[g][p], -Mc, tol);
        EXPECT_NEAR(t.Axial[g][p], q * L / 2.0, 1e-9);  // the walls carry qL/2
      }
    }
  }
  EXPECT_NEAR(t.Shear[0][0], q * L / 2.0, 1e-9);
  // A short file is a failed solve, an absent one is reported as such.
  ASSERT_TRUE(WriteFile(output, std::string("0\r\n   0 1.0 2.0\r\n")));
  EXPECT_EQ(ReadFrameResults(output), SectionForcesFileShort);
  // Numbers beyond int are refused, not wrapped (2^32 - 1 would read as the end marker, 2^32
  // as case 0), and an end marker before the cases of "frame.in" is a failed solve.
  for (const char* text : {"4294967295\r\n", "4294967296\r\n", "-1\r\n", "99999999999999999999\r\n",
                           "-4294967297\r\n"}) {
    ASSERT_TRUE(WriteFile(output, std::string(text)));
    EXPECT_EQ(ReadFrameResults(output), SectionForcesFileShort) << text;
  }
  RemoveFile(input);
  RemoveFile(output);
  EXPECT_EQ(ReadFrameResults(output), SectionForcesNotOpened);
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

// The number reader gives strtod's double, bit for bit, for the formats of "frame.out" and a
// spread of magnitudes and digits.
TEST(SectionForcesNumbers, ReaderMatchesStrtod) {
  unsigned long long state = 88172645463325252ULL;
  auto next = [&state]() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const char* formats[] = {"%25.15e", "%13.5e", "%.17g", "%g", "%.3f"};
  for (int i = 0; i < 20000; ++i) {
    const double mant = static_cast<double>(next() % 2000000001ULL) / 1e9 - 1.0;
    const int exponent = static_cast<int>(next() % 61) - 30;
    const double x = mant * std::pow(10.0, exponent);
    char text[64];
    std::snprintf(text, sizeof text, formats[i % 5], x);
    const char* p = text;
    double v = 0.0;
    ASSERT_TRUE(ParseRealNumber(p, v)) << text;
    const double want = std::strtod(text, nullptr);
    ASSERT_EQ(std::memcmp(&v, &want, sizeof v), 0) << text;
    EXPECT_EQ(*p, '\0') << text;
  }
  for (const char* text : {"0.0", "-1", "  7e3", "1e400", "-0.0", "9007199254740993e0", "4.9e-324"}) {
    const char* p = text;
    double v = 0.0;
    ASSERT_TRUE(ParseRealNumber(p, v)) << text;
    const double want = std::strtod(text, nullptr);
    EXPECT_EQ(std::memcmp(&v, &want, sizeof v), 0) << text;
  }
  const char* bad = "  x1";
  const char* p = bad;
  double v = 0.0;
  EXPECT_FALSE(ParseRealNumber(p, v));
  EXPECT_EQ(p, bad);
}

}  // namespace
}  // namespace vek::test
