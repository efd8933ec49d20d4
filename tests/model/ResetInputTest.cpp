/*
 * Checks that ResetAllInput puts every global input record back to new-document values, whatever
 * they held before. Snapshot joins the bytes of all records named in Records, so two snapshots
 * compare equal only when every record, padding included, matches. The fixture resets before and
 * after each test so no test inherits another's design. The argument picks the unit system (2
 * gives UnitSystem 0, 1 gives UnitSystem 1), and optional StandardDefaultsHooks let default tables
 * override built-in values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

using namespace vek;

namespace {

// Address and byte size of one global record, so records of any type can be copied or overwritten
// alike.
struct Block {
  void* p;
  size_t n;
};

template <typename T>
Block B(T& x) {
  // For an array record such as CheckCornerOut, sizeof covers the whole array.
  return {&x, sizeof x};
}

// Every record the reset writes.
std::vector<Block> Records() {
  return {B(DesignCond),   B(DimBox),         B(SupportSpring),    B(EarthPressure),
          B(AllowStress),  B(MatUnitWeight),  B(cndC),             B(optD),
          B(RebarArrange), B(LoadCase),       B(WaterLevel),       B(LiveLoad),
          B(LiveLoadGen),  B(ArbDeadLoad),    B(TempLoad),         B(WingCond),
          B(DimWing),      B(WingSection),    B(WingWind),         B(WingRebar),
          B(WingSlope),    B(WingAllow),      B(WingLiveLoad),     B(WingRebarUsed),
          B(WingRebarUsedAdd), B(WingCornerRebarUsed), B(CheckCornerOut), B(CheckCornerIn),
          B(CheckSpanOut), B(CheckSpanIn),    B(CheckExtra),       B(CheckBarSetA),
          B(CheckBarSetB), B(LongData),       B(ApproachSlab),     B(StirrupCond),
          B(ResultFlags),  B(FrameEdit),      B(WheelLoadTable),   B(RecordSheetGeneral),
          B(RecordSheetCond), B(RecordSheetWallDim), B(RecordSheetStress), B(SiloPressure),
          B(DirectFound),  B(AnchorCond),     B(ImportForce),      B(ImportFrame),
          B(SkewLoad)};
}

std::vector<unsigned char> Snapshot() {
  std::vector<unsigned char> bytes;
  for (const Block& b : Records()) {
    const auto* p = static_cast<const unsigned char*>(b.p);
    // Records are appended in the order Records lists them, so snapshots are comparable byte for
    // byte.
    bytes.insert(bytes.end(), p, p + b.n);
  }
  return bytes;
}

class ResetInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); }
  void TearDown() override { ResetAllInput(2); }
};

// Hooks standing in for the document's default tables.
int ApplyTables() {
  cndC.ShearMethod = 2;
  optD.TLoadKind = 6;
  StirrupCond.StirrupPitch[0] = 999.0;  // the reset must overwrite this afterwards
  return 1;
}
int TablesNotReady() { return 0; }
int ApplyRebarTables() {
  RebarArrange.CoverHaunch = 123.0;
  return 1;
}

}  // namespace

TEST_F(ResetInputTest, ResetDoesNotDependOnThePreviousDesign) {
  const std::vector<unsigned char> fresh = Snapshot();
  // A previous design: every record scribbled over, including used bars in the side walls,
  // imported forces, the imported frame values and skew loads.
  for (const Block& b : Records()) std::memset(b.p, 0x5A, b.n);
  // A two-cell box with bars in the corner sections, so sections beyond a one-cell box also hold
  // old data.
  DesignCond.CellCount = 2;
  for (CheckSection& c : CheckCornerOut) {
    std::memset(&c, 0, sizeof c);
    c.BarDia[0] = 32;
    c.BarPitch[0] = 125;
  }
  ResetAllInput(2);
  // The 0x5A bytes must all be gone, padding too, for the byte images to match.
  EXPECT_TRUE(Snapshot() == fresh);
}

TEST_F(ResetInputTest, NewDocumentValues) {
  EXPECT_EQ(DesignCond.CellCount, 1);
  EXPECT_EQ(DesignCond.UnitSystem, 0);
  EXPECT_EQ(DimBox.CoverLink, 1);
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 21.0);
  EXPECT_DOUBLE_EQ(DirectFound.GammaT, 18.0);  // after the unit weights
  EXPECT_DOUBLE_EQ(StirrupCond.StirrupPitch[0], 125.0);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[0], 100.0);
  const ResultFlagsRecord noFlags{};
  EXPECT_EQ(std::memcmp(&ResultFlags, &noFlags, sizeof noFlags), 0);
  const FrameEditRecord noEdit{};
  EXPECT_EQ(std::memcmp(&FrameEdit, &noEdit, sizeof noEdit), 0);
}

TEST_F(ResetInputTest, ConventionalUnitsOnly) {
  // Conventional values: σck 210 against 21 in SI, rear wheel load 10 against 100.
  ResetAllInput(1);
  EXPECT_EQ(DesignCond.UnitSystem, 1);
  EXPECT_DOUBLE_EQ(AllowStress.Sck, 210.0);
  EXPECT_DOUBLE_EQ(MatUnitWeight.Gamma[3], 2.5);
  EXPECT_DOUBLE_EQ(DirectFound.Qa, 30.0);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[0], 10.0);
}

TEST_F(ResetInputTest, DefaultTablesReplaceTheBuiltInMethodButNotTheStirrups) {
  const StandardDefaultsHooks ready{ApplyTables, ApplyRebarTables};
  ResetAllInput(2, &ready);
  EXPECT_EQ(cndC.ShearMethod, 2);
  EXPECT_EQ(optD.TLoadKind, 6);
  EXPECT_DOUBLE_EQ(RebarArrange.CoverHaunch, 123.0);
  // Still 125 though ApplyTables wrote 999: the stirrups are set after the hook runs.
  EXPECT_DOUBLE_EQ(StirrupCond.StirrupPitch[0], 125.0);

  const StandardDefaultsHooks notReady{TablesNotReady, nullptr};
  // With the hook reporting not ready, the method and load kind fall back to 0 and the rebar
  // hook's 123 does not appear.
  ResetAllInput(2, &notReady);
  EXPECT_EQ(cndC.ShearMethod, 0);
  EXPECT_EQ(optD.TLoadKind, 0);
  EXPECT_NE(RebarArrange.CoverHaunch, 123.0);
}
