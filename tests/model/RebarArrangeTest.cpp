#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"

using namespace vek;

namespace {

bool AllZero(const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
}

class RebarArrangeTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    InitDesignCond(DesignCond, 2);
    InitAllowStress(AllowStress, 0);
    InitRebarArrange(RebarArrange, 0);
    ClearBoxRebarUsed();
  }
  // Initialises a record under body standard s with the allowables of a new document.
  static RebarArrangeRecord InitFor(int s) {
    DesignCond.BodyStandard = s;
    InitAllowStress(AllowStress, 0);
    RebarArrangeRecord rec;
    std::memset(&rec, 0x3C, sizeof rec);
    InitRebarArrange(rec, 0);
    return rec;
  }
};

}  // namespace

// Per standard: general cover m everywhere, bottom-slab cover m2 at end sections 10..14 and
// mid-span section 1 only (end section 15 and mid-spans 5 and 8 keep m), haunch cover m, no
// second layer, automatic arrangement from the table.
TEST_F(RebarArrangeTest, CoversAndAutomaticArrangementPerStandard) {
  struct Row { int standard; double m; double m2; double pitch; int dia; };
  const Row rows[] = {
      {0, 70, 100, 125, 13}, {1, 100, 110, 250, 13}, {2, 100, 100, 150, 16},
      {3, 70, 100, 125, 13}, {4, 100, 110, 125, 13},
  };
  for (const Row& row : rows) {
    const RebarArrangeRecord rec = InitFor(row.standard);
    SCOPED_TRACE(row.standard);
    for (int face = 0; face < 2; ++face) {
      for (int s = 0; s < 20; ++s) {
        const double want = (s >= 10 && s <= 14) ? row.m2 : row.m;
        EXPECT_DOUBLE_EQ(rec.CoverEnd[face][s], want) << "face " << face << " end " << s;
        EXPECT_DOUBLE_EQ(rec.Cover2End[face][s], 0.0);
      }
      for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(rec.CoverSpan[face][i], i == 1 ? row.m2 : row.m)
            << "face " << face << " span " << i;
        EXPECT_DOUBLE_EQ(rec.Cover2Span[face][i], 0.0);
      }
    }
    EXPECT_DOUBLE_EQ(rec.CoverHaunch, row.m);
    EXPECT_EQ(rec.ClearCover, 0);
    EXPECT_EQ(rec.AutoSpec, 0);
    EXPECT_DOUBLE_EQ(rec.AutoPitch, row.pitch);
    EXPECT_EQ(rec.AutoDia, row.dia);
    EXPECT_EQ(rec.InputMethod, 0);
  }
}

// Bend radii are 10.5 times the diameter, rounded.
TEST_F(RebarArrangeTest, BendRadii) {
  const RebarArrangeRecord rec = InitFor(0);
  const double want[13] = {63, 105, 137, 168, 200, 231, 263, 305, 336, 367, 399, 431, 536};
  for (int k = 0; k < 13; ++k) EXPECT_DOUBLE_EQ(rec.BendRadius[k], want[k]) << k;
}

// Anchorage lengths follow the allowables of the new document (σsa,lap 200, τoa 1.4 in SI):
// r = 200 / (4 x 1.4) = 35.71.  Standard 0 rounds r up to 40 and multiplies; standard 1
// multiplies first and rounds the length up to 10 mm.
TEST_F(RebarArrangeTest, AnchorageLengthsFromAllowables) {
  const RebarArrangeRecord h11 = InitFor(0);
  EXPECT_DOUBLE_EQ(h11.AnchorLen[0], 240.0);    // 6 x 40
  EXPECT_DOUBLE_EQ(h11.AnchorLen[2], 520.0);    // 13 x 40
  EXPECT_DOUBLE_EQ(h11.AnchorLen[7], 1120.0);   // D29 counted as 28: 28 x 40
  EXPECT_DOUBLE_EQ(h11.AnchorLen[12], 2040.0);  // 51 x 40
  const RebarArrangeRecord typical = InitFor(1);
  EXPECT_DOUBLE_EQ(typical.AnchorLen[0], 220.0);    // 6 x 35.71 = 214.3
  EXPECT_DOUBLE_EQ(typical.AnchorLen[2], 470.0);    // 13 x 35.71 = 464.3
  EXPECT_DOUBLE_EQ(typical.AnchorLen[12], 1830.0);  // 51 x 35.71 = 1821.4
}

// A body standard outside 0..4 (a damaged file) takes the defaults of standard 0.
TEST_F(RebarArrangeTest, UnknownStandardTakesFirstDefaults) {
  const RebarArrangeRecord rec = InitFor(9);
  EXPECT_DOUBLE_EQ(rec.CoverEnd[0][0], 70.0);
  EXPECT_DOUBLE_EQ(rec.CoverEnd[1][12], 100.0);
  EXPECT_EQ(rec.AutoDia, 13);
}

TEST_F(RebarArrangeTest, CopyDefaultsCopiesEveryField) {
  const RebarArrangeRecord src = InitFor(2);
  RebarArrangeRecord dst = InitFor(0);
  dst.Cover2End[1][19] = 55.0;
  CopyRebarArrangeDefaults(dst, src);
  EXPECT_EQ(std::memcmp(&dst, &src, sizeof dst), 0);
}

// After clearing, no check record, diagonal bar set or result value is left.
TEST_F(RebarArrangeTest, ClearBoxRebarUsedEmptiesAllRecords) {
  CheckCornerOut[19].BarDia[0] = 22;
  CheckCornerIn[0].BarPitch2[1] = 125;
  CheckSpanOut[9].BarDia2[0] = 16;
  CheckSpanIn[5].SteelStress = 150.0;
  CheckExtra[3].BarDia[1] = 13;
  CheckBarSetA[3][1] = 19;
  CheckBarSetB[0][0] = 250;
  ClearBoxRebarUsed();
  EXPECT_TRUE(AllZero(CheckCornerOut, sizeof CheckCornerOut));
  EXPECT_TRUE(AllZero(CheckCornerIn, sizeof CheckCornerIn));
  EXPECT_TRUE(AllZero(CheckSpanOut, sizeof CheckSpanOut));
  EXPECT_TRUE(AllZero(CheckSpanIn, sizeof CheckSpanIn));
  EXPECT_TRUE(AllZero(CheckExtra, sizeof CheckExtra));
  EXPECT_TRUE(AllZero(CheckBarSetA, sizeof CheckBarSetA));
  EXPECT_TRUE(AllZero(CheckBarSetB, sizeof CheckBarSetB));
}
