#include <gtest/gtest.h>

#include <cstring>

#include "model/DesignCond.h"
#include "model/LongData.h"

using namespace vek;

namespace {

class LongDataTest : public ::testing::Test {
 protected:
  void SetUp() override { InitDesignCond(DesignCond, 2); }
  void TearDown() override { InitDesignCond(DesignCond, 2); }
};

}  // namespace

// A reset describes one block with two piles and no arbitrary load on the foundation the
// design conditions choose (as a project file read aligns it); bar covers are 100 on every
// face under NEXCO, else 70, 70, 100, 70.
TEST_F(LongDataTest, ResetPerStandard) {
  struct Row { int standard; double cover[4]; };
  const Row rows[] = {
      {0, {70, 70, 100, 70}}, {1, {70, 70, 100, 70}}, {2, {100, 100, 100, 100}},
      {3, {70, 70, 100, 70}}, {4, {70, 70, 100, 70}},
  };
  for (const Row& row : rows) {
    for (int units = 0; units < 2; ++units) {
      DesignCond.BodyStandard = row.standard;
      DesignCond.UnitSystem = units;
      DesignCond.LongFoundation = 1 + units;  // springs and piles
      LongDataRecord rec;
      std::memset(&rec, 0x6B, sizeof rec);
      InitLongData(rec, 0, units);
      EXPECT_EQ(rec.BlockCount, 1);
      EXPECT_EQ(rec.PileCount, 2);
      EXPECT_EQ(rec.CoverPointCount, 0);
      EXPECT_EQ(rec.ArbLoadOn, 0);
      EXPECT_EQ(rec.ArbLoadCount, 0);
      EXPECT_EQ(rec.Foundation, 1 + units);
      EXPECT_DOUBLE_EQ(rec.BlockLength[0], 0.0);
      EXPECT_DOUBLE_EQ(rec.BlockKv[0], 0.0);
      EXPECT_DOUBLE_EQ(rec.LongSoilGamma, 0.0);
      for (int p = 0; p < 20; ++p) {
        EXPECT_DOUBLE_EQ(rec.PileKv[p], 0.0);
        EXPECT_DOUBLE_EQ(rec.PileX[p], 0.0);
      }
      for (int f = 0; f < 4; ++f) {
        EXPECT_DOUBLE_EQ(rec.BarDia[0][f], 13.0);
        EXPECT_EQ(rec.BarCount[0][f], 1);
        EXPECT_DOUBLE_EQ(rec.BarCover[0][f], row.cover[f])
            << "standard " << row.standard << " face " << f;
      }
    }
  }
}

// A unit-system change clears the pile springs and load intensities, keeping BlockKv and the
// pile and load positions.
TEST_F(LongDataTest, PartialClearsOnlyUnitDependentValues) {
  LongDataRecord rec;
  InitLongData(rec, 0, 0);
  for (int i = 0; i < 20; ++i) {
    rec.PileKv[i] = 1000.0 + i;
    rec.PileX[i] = 0.5 * i;
  }
  for (int i = 0; i < 10; ++i) {
    rec.ArbWa[i] = 10.0;
    rec.ArbWb[i] = 20.0;
    rec.ArbLa[i] = 1.0;
    rec.ArbLb[i] = 2.0;
  }
  rec.BlockKv[0] = 5000.0;
  rec.BlockLength[0] = 30.0;
  LongDataRecord expected = rec;
  std::memset(expected.PileKv, 0, sizeof expected.PileKv);
  std::memset(expected.ArbWa, 0, sizeof expected.ArbWa);
  std::memset(expected.ArbWb, 0, sizeof expected.ArbWb);
  InitLongData(rec, 1, 1);
  EXPECT_EQ(std::memcmp(&expected, &rec, sizeof rec), 0);
  EXPECT_DOUBLE_EQ(rec.BlockKv[0], 5000.0);
  EXPECT_DOUBLE_EQ(rec.PileX[19], 9.5);
}
