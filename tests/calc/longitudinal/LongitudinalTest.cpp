// Longitudinal analysis: beams on piles and on an elastic foundation solved through the frame
// files, and the cracked box-section stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/longitudinal/Longitudinal.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

// One cell: slabs and walls 0.5 m, inner 4.0 x 3.0 m, so B = 5, H = 4;
// area 1.0 x 5 + 1.0 x 3 = 8 m^2, inertia 4^3 x 5/12 - 3^3 x 4/12 = 17.6667 m^4.
class LongitudinalTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    RemoveFile(In());
    RemoveFile(Out());
  }
  static void Reset() {
    InitDesignCond(DesignCond, 0);
    InitLongData(LongData, 0, 0);
    std::memset(&BoxGeometry, 0, sizeof BoxGeometry);
    std::memset(&AllowStress, 0, sizeof AllowStress);
    std::memset(&MatUnitWeight, 0, sizeof MatUnitWeight);
    std::memset(&LongResult, 0, sizeof LongResult);
    DesignCond.CellCount = 1;
    BoxGeometry.TopSlabThickness = BoxGeometry.BottomSlabThickness = 0.5;
    BoxGeometry.LeftWallThickness = BoxGeometry.RightWallThickness = 0.5;
    BoxGeometry.InnerWidth[0] = 4.0;
    BoxGeometry.InnerHeight = 3.0;
    BoxGeometry.TotalWidth = 5.0;
    BoxGeometry.TotalHeight = 4.0;
    AllowStress.Ec = 2.5e7;
    AllowStress.N = 15.0;
    MatUnitWeight.Gamma[1] = 18.0;
    MatUnitWeight.Gamma[3] = 24.5;
    LongData.BlockLength[0] = 10.0;
  }
  static std::string In() { return JoinPath(WorkFolder(), "frame.in"); }
  static std::string Out() { return JoinPath(WorkFolder(), "frame.out"); }
};

TEST_F(LongitudinalTest, SectionValues) {
  ResetLongitudinalModel();
  EXPECT_NEAR(LongResult.Area, 8.0, 1e-12);
  EXPECT_NEAR(LongResult.Inertia, 64.0 * 5.0 / 12.0 - 27.0 * 4.0 / 12.0, 1e-12);

  // Top slab 0.4, bottom slab 0.6 (H still 4.0): centroid 1.85 above the bottom
  // ((5 x 0.4 x 3.8 + 5 x 0.6 x 0.3 + 1.0 x 3.0 x 2.1) / 8).  Sum of the parts about it:
  // top slab 5 x 0.4^3/12 + 2.0 x 1.95^2 = 7.631667, bottom slab 5 x 0.6^3/12 + 3.0 x 1.55^2 =
  // 7.2975, walls 1.0 x 3^3/12 + 3.0 x 0.25^2 = 2.4375; together 17.366667.
  BoxGeometry.TopSlabThickness = 0.4;
  BoxGeometry.BottomSlabThickness = 0.6;
  ResetLongitudinalModel();
  EXPECT_NEAR(LongResult.Area, 8.0, 1e-12);
  EXPECT_NEAR(LongResult.Inertia, 0.0266667 + 7.605 + 0.09 + 7.2075 + 2.25 + 0.1875, 1e-6);
}

TEST_F(LongitudinalTest, PilesAtBothEndsGiveTheSimpleBeamMoment) {
  LongData.Foundation = 2;
  LongData.PileCount = 2;
  LongData.PileX[0] = 0.0;
  LongData.PileX[1] = 10.0;
  LongData.PileKv[0] = LongData.PileKv[1] = 1e5;
  ASSERT_EQ(RunLongitudinalCalculation(In(), Out()), 0);
  const double w = 24.5 * 8.0, L = 10.0;  // self weight gamma_c x area
  EXPECT_NEAR(LongResult.MomentMax, w * L * L / 8.0, 1e-6 * w * L * L);  // wL^2/8
  EXPECT_EQ(LongResult.MomentMin, 0.0);
  // one member of 10 m: points 0, 0.1, .., 9.9 and 10.0
  ASSERT_EQ(LongResult.PointCount, 101);
  for (int i = 0; i < LongResult.PointCount; ++i) {
    const double x = LongResult.PointX[i];
    EXPECT_NEAR(LongResult.PointMoment[i], w * x * (L - x) / 2.0, 1e-6 * w * L * L) << x;
    EXPECT_NEAR(LongResult.PointShear[i], w * (L / 2.0 - x), 1e-6 * w * L) << x;
  }
}

TEST_F(LongitudinalTest, PilesInsideSplitTheBeamAtTheirNodes) {
  LongData.Foundation = 2;
  LongData.PileCount = 2;
  LongData.PileX[0] = 2.0;
  LongData.PileX[1] = 8.0;
  LongData.PileKv[0] = LongData.PileKv[1] = 1e5;
  ASSERT_EQ(RunLongitudinalCalculation(In(), Out()), 0);
  ASSERT_EQ(LongModel.NodeCount, 4);
  EXPECT_EQ(LongModel.NodeNumber[0], 4);  // raw order 10, 2, 8, 0
  EXPECT_EQ(LongModel.NodeNumber[3], 1);
  // 2 m cantilevers with w: -w 2^2/2 over the piles; mid-span -2w + w 6^2/8 (statics)
  const double w = 24.5 * 8.0;
  EXPECT_NEAR(LongResult.MomentMin, -2.0 * w, 1e-6 * w);
  EXPECT_NEAR(LongResult.MomentMax, -2.0 * w + w * 36.0 / 8.0, 1e-6 * w);
  // points: 2 m member 21, 6 m member 61, 2 m member 21
  EXPECT_EQ(LongResult.PointCount, 103);
}

TEST_F(LongitudinalTest, LongestBeamOnMostPilesFitsTheResultArrays) {
  // 30 m on 20 piles at 1.43 (i + 1): 20 members of 1.43 m with 15 + 1 points each and the
  // last of 1.4 m with 14 + 1: 335 points at 0.1 m, within the 341 places.
  LongData.BlockLength[0] = 30.0;
  LongData.Foundation = 2;
  LongData.PileCount = 20;
  for (int i = 0; i < 20; ++i) {
    LongData.PileX[i] = 1.43 * (i + 1);
    LongData.PileKv[i] = 1e5;
  }
  ASSERT_EQ(RunLongitudinalCalculation(In(), Out()), 0);
  EXPECT_NEAR(LongModel.PointSpacing, 0.1, 1e-12);
  ASSERT_EQ(LongResult.PointCount, 335);
  EXPECT_NEAR(LongResult.PointX[334], 30.0, 1e-12);
  // the free end beyond the last pile hangs as a cantilever: -w 1.4^2 / 2 over that pile
  const double w = 24.5 * 8.0;
  EXPECT_NEAR(LongResult.PointMoment[320], -w * 1.4 * 1.4 / 2.0, 1e-6 * w);
}

// A load whose end passes a node of the beam on the elastic foundation by 0.02 mm either way
// leaves a piece of 0.02 mm on the next member: it acts as its resultant (100 kN/m x 2e-5 m =
// 0.002 kN), so the moments and shears at every point stay within a few thousandths of those
// with the load ending at the node.  (Taken as a point load of its intensity, 100 kN, the piece
// moved them by tens of kN.)
TEST_F(LongitudinalTest, ALoadEndCrossingANodeOnTheFoundationKeepsTheForcesContinuous) {
  LongData.Foundation = 1;
  LongData.BlockKv[0] = 5e4;
  LongData.ArbLoadOn = 1;
  LongData.ArbLoadCount = 1;
  LongData.ArbLa[0] = 1.0;
  LongData.ArbWa[0] = LongData.ArbWb[0] = 100.0;
  double moment[3][kLongPointMax] = {}, shear[3][kLongPointMax] = {};
  int count[3] = {};
  for (int i = 0; i < 3; ++i) {
    LongData.ArbLb[0] = 3.0 + (i - 1) * 2e-5;  // ends at the node 4.0 (nodes every 0.2 m)
    ASSERT_EQ(RunLongitudinalCalculation(In(), Out()), 0);
    count[i] = LongResult.PointCount;
    std::copy(LongResult.PointMoment, LongResult.PointMoment + count[i], moment[i]);
    std::copy(LongResult.PointShear, LongResult.PointShear + count[i], shear[i]);
  }
  ASSERT_EQ(count[0], count[1]);
  ASSERT_EQ(count[2], count[1]);
  for (int i : {0, 2})
    for (int p = 0; p < count[1]; ++p) {
      EXPECT_NEAR(moment[i][p], moment[1][p], 0.01) << "run " << i << " point " << p;
      EXPECT_NEAR(shear[i][p], shear[1][p], 0.01) << "run " << i << " point " << p;
    }
}

TEST_F(LongitudinalTest, UniformLoadOnAnElasticFoundationBendsNothing) {
  LongData.Foundation = 1;
  LongData.BlockKv[0] = 5e4;
  ASSERT_EQ(RunLongitudinalCalculation(In(), Out()), 0);
  ASSERT_EQ(LongResult.PointCount, 50);
  EXPECT_NEAR(LongResult.PointX[49], 9.8, 1e-12);
  const double w = 24.5 * 8.0;
  for (int i = 0; i < 50; ++i) {
    EXPECT_NEAR(LongResult.PointMoment[i], 0.0, 1e-7 * w) << i;  // uniform settlement w/k
    EXPECT_NEAR(LongResult.PointShear[i], 0.0, 1e-7 * w) << i;
  }
  std::string text;
  ASSERT_TRUE(ReadFile(In(), text));
  EXPECT_NE(text.find("2.50000e+07"), std::string::npos);  // E as given, no nudge
  // exactly the 50 member lines were read: a file with one more line still reads the same
  ASSERT_TRUE(ReadFile(Out(), text));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 52);  // case line, 50 members, "-1"
  // A case or member number beyond int is refused, not wrapped (2^32 would read as 0).
  ASSERT_EQ(ReadLongitudinalResults(Out()), 0);
  const std::string good = text;
  ASSERT_TRUE(WriteFile(Out(), "4294967296" + good.substr(good.find('\r'))));
  EXPECT_EQ(ReadLongitudinalResults(Out()), LongResultsShort);
  // The first member line's index 0 replaced by 2^32.
  const std::size_t digit = good.find_first_not_of(' ', good.find('\n') + 1);
  ASSERT_EQ(good[digit], '0');
  ASSERT_TRUE(WriteFile(Out(), good.substr(0, digit) + "4294967296" + good.substr(digit + 1)));
  EXPECT_EQ(ReadLongitudinalResults(Out()), LongResultsShort);
}

TEST_F(LongitudinalTest, CrackedBoxSectionStresses) {
  // 40 bars D25 (5.067 cm^2) at the bottom face, cover 100 mm: d = 3900 mm, n As = 304020.
  // T-section by hand: B f (x - f/2) + bw (x - f)^2 / 2 = n As (d - x) with B = 5000,
  // f = 500, bw = 1000 gives x = 642.14 mm; I = B x^3/3 - (B - bw)(x - f)^3/3 + n As (d - x)^2;
  // M = 1000 kN m: sigma_c = M x / I = 0.17525, sigma_s = n M (d - x) / I = 13.336 N/mm^2.
  const double dia[4] = {25, 25, 25, 25}, depth[4] = {100, 400, 3900, 3600};
  const int count[4] = {0, 0, 40, 0};
  double c = 0, s = 0, x = 0;
  LongitudinalSectionStress(dia, depth, count, 1000.0, c, s, x);
  EXPECT_NEAR(x, 642.14, 1.0);
  EXPECT_NEAR(c, 0.175245, 0.005 * 0.175245);
  EXPECT_NEAR(s, 13.33644, 0.005 * 13.33644);
  // hogging with the same bars at the top face: the mirrored section, the same numbers
  const int mirrored[4] = {40, 0, 0, 0};
  LongitudinalSectionStress(dia, depth, mirrored, -1000.0, c, s, x);
  EXPECT_NEAR(x, 642.14, 1.0);
  EXPECT_NEAR(s, 13.33644, 0.005 * 13.33644);
  LongitudinalSectionStress(dia, depth, count, 0.0, c, s, x);
  EXPECT_EQ(c, 0.0);
  EXPECT_EQ(s, 0.0);
}

// Concrete without tension bars carries no moment: the slab the moment puts in tension (the
// bottom under sagging, the top under hogging) must hold bars, a diameter and a count both,
// or the check has no stresses and says so.  A face with a count but no diameter holds no
// bars (not the smallest bar's area).
TEST_F(LongitudinalTest, AMomentWithoutTensionBarsHasNoStresses) {
  const double depth[4] = {100, 400, 3900, 3600};
  struct Case {
    double dia[4];
    int count[4];
    double M;
    int noBars;
  } cases[] = {
      {{25, 25, 25, 25}, {0, 0, 40, 0}, 1000.0, 0},    // bottom bars, sagging
      {{25, 25, 25, 25}, {0, 0, 40, 0}, -1000.0, 1},   // hogging: the top slab has none
      {{25, 25, 25, 25}, {40, 0, 0, 0}, 1000.0, 1},    // sagging over top bars only
      {{25, 25, 0, 0}, {40, 0, 40, 40}, 1000.0, 1},    // counts without a diameter
      {{25, 25, 25, 25}, {0, 0, 0, 40}, 1000.0, 0},    // the bottom slab's inner face
      {{25, 25, 25, 25}, {0, 0, 0, 0}, 0.0, 0},        // no moment, nothing to carry
      {{25, 25, 25, 25}, {0, 0, 40, 0}, -0.0005, 0},   // a remainder that counts as zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    double conc = -1, steel = -1, x = -1;
    EXPECT_EQ(LongitudinalSectionStress(c.dia, depth, c.count, c.M, conc, steel, x), c.noBars);
    if (c.noBars) {
      EXPECT_EQ(conc, 0.0);
      EXPECT_EQ(steel, 0.0);
      EXPECT_EQ(x, 0.0);
    } else if (std::fabs(c.M) > 1.0) {
      EXPECT_GT(steel, 0.0);
    }
  }
  // Through the records: a beam without any bar fails both checks.
  for (int f = 0; f < 4; ++f) LongData.BarDia[0][f] = 0.0, LongData.BarCount[0][f] = 0;
  LongResult.MomentMax = 500.0;
  LongResult.MomentMin = -800.0;
  ComputeLongitudinalStresses();
  EXPECT_EQ(LongResult.NoTensionBarsMax, 1);
  EXPECT_EQ(LongResult.NoTensionBarsMin, 1);
}

// The bars of the top face of the bottom slab lie inside that slab, their cover below its top
// face: depth 4000 - 500 + 100 = 3600 mm from the top, 400 mm from the bottom face.  Hogging
// 1000 kN m with 40 D25 at the top face (cover 100, d = 3900 from the bottom face) and 40 D25
// there as compression bars (d' = 400), n As = 304020 mm^2 each; flange 5000 x 500, webs 1000:
// 5000 x 500 (x - 250) + 1000 (x - 500)^2 / 2 + 304020 (x - 400) = 304020 (3900 - x) gives
// x^2 + 5216.08 x - 3614572 = 0, x = 619.4 mm (bars taken 100 mm above the slab: 638.2).
TEST_F(LongitudinalTest, BottomSlabTopBarsLieInsideTheSlab) {
  for (int f = 0; f < 4; ++f) {
    LongData.BarDia[0][f] = 25.0;
    LongData.BarCover[0][f] = 100.0;
    LongData.BarCount[0][f] = f == 0 || f == 3 ? 40 : 0;
  }
  LongResult.MomentMax = 0.0;
  LongResult.MomentMin = -1000.0;
  ComputeLongitudinalStresses();
  EXPECT_NEAR(LongResult.NeutralAxisMin, 619.4, 1.0);
  EXPECT_EQ(LongResult.NeutralAxisMax, 0.0);
}

}  // namespace
}  // namespace vek::test
